/*
 * Keeps the focus object on the anchor by shifting the layers. Each update takes a zoom step if
 * one is wanted, then either a glide step, which covers a share of the offset, or a plain follow,
 * which covers all of it. The step functions hand a finished completion back to update instead of
 * calling it, so it runs with its zoom or glide already cleared and may start another.
 */
#include "frame/display/camera.h"

#include <ranges>

#include "frame/app.h"
#include "frame/display/groups.h"
#include "frame/display/world.h"
#include "frame/math/numbers.h"

namespace tw::inline frame {
namespace {

constexpr double focusTolerance = 1;  // content units
constexpr double zoomTolerance = 0.009;
constexpr double boundaryMargin = 60;  // content units

void moveLayer(const CameraLayer& layer, Vec2 offset) {
    const Group* parent = layer.group ? layer.group->parent() : nullptr;
    if (!parent) return;
    const Vec2 way = Vec2{layer.lockX ? 0 : offset.x, layer.lockY ? 0 : offset.y} * layer.moveRatio;
    const Vec2 origin = layer.group->localToContent();
    // Subtracting two converted points turns a content distance into the parent's units: the
    // parent's position cancels out and its scale remains. In a parent scaled by 2, a way of 10
    // becomes 5.
    layer.group->translate(parent->contentToLocal(origin + way) - parent->contentToLocal(origin));
}

void scaleLayer(const CameraLayer& layer, double factor) {
    // A factor of 1.1 at a moveRatio of 0.5 scales by 1.05; a ratio of 0 gives 1, which changes
    // nothing.
    if (layer.group && !layer.lockScale) layer.group->scaleBy(std::lerp(1.0, factor, layer.moveRatio));
}

}  // namespace

Camera::Camera(App& app, Group& view) : app_(app), view_(view), position_(app.screen.center()) {}

void Camera::setFocus(DisplayObject& object, double speedRatio, Callback onComplete) {
    if (focusObject_ && focusObject_ != &object) {
        faceTo(object, speedRatio, std::move(onComplete));
        return;
    }
    focusObject_ = object;
    if (onComplete) onComplete();
}

bool Camera::faceTo(DisplayObject& object, double speedRatio, Callback onComplete) {
    // Only the sideways offset decides arrival; a vertical rest is made up in one move by the last
    // glideStep.
    return glideTo(object, {.speedRatio = speedRatio,
                            .hasArrived = [](Vec2 offset) { return equalToZero(offset.x, focusTolerance); },
                            .onComplete = std::move(onComplete)});
}

bool Camera::glideTo(DisplayObject& object, Glide glide) {
    // The focus has to be set by now, because calculateOffset measures from it.
    focusObject_ = object;
    if (glide.hasArrived(calculateOffset())) return false;
    glide_ = std::move(glide);
    return true;
}

CameraLayer& Camera::addLayer(const std::string& name, CameraLayer layer) {
    return layers_[name] = std::move(layer);
}

CameraLayer* Camera::getLayer(std::string_view name) {
    const auto found = layers_.find(name);
    return found == layers_.end() ? nullptr : &found->second;
}

const CameraLayer& Camera::layerNamed(std::string_view name) const {
    const auto found = layers_.find(name);
    require(found != layers_.end(), "the camera has no layer \"{}\"", name);
    return found->second;
}

void Camera::rmoveLayer(std::string_view name) {
    // A copy of the handle, because the reference from layerNamed dies with the erase.
    const Handle<DisplayObject> group = layerNamed(name).group;
    layers_.erase(std::string(name));
    if (group) group->removeSelf();
}

void Camera::scale(std::string mainLayerName, double target, double speedRatio, Callback onComplete) {
    zoom_ = {std::move(mainLayerName), target, speedRatio, std::move(onComplete)};
}

void Camera::update() {
    // A completion may do anything, even destroy the camera, so each comes after its step.
    const Handle<Camera> self = this;
    if (const Callback zoomed = zoom_ ? zoomStep() : nullptr) zoomed();
    if (!self || !focusObject_) return;

    if (!glide_) {
        viewTracking(calculateOffset());
    } else if (const Callback arrived = glideStep()) {
        arrived();
    }
}

Callback Camera::zoomStep() {
    const Handle<DisplayObject> main = layerNamed(zoom_->mainLayerName).group;
    if (!main) return nullptr;
    const double current = main->xScale();
    // Relative to the main layer's present scale, so that it can multiply the others: from 1
    // towards 2 at a ratio of 0.1 it is 1.1, and on the next frame 1.19 / 1.1.
    const double factor = std::lerp(current, zoom_->target, zoom_->speedRatio) / current;
    for (const CameraLayer& layer : layers_ | std::views::values) scaleLayer(layer, factor);

    // A running glide holds the report back while the zoom goes on stepping. The scale tested is
    // the one from before this frame's step.
    if (glide_ || !equalToZero(zoom_->target - current, zoomTolerance)) return nullptr;
    return std::exchange(zoom_, std::nullopt)->onComplete;
}

Callback Camera::glideStep() {
    const Vec2 offset = calculateOffset();
    if (glide_->hasArrived(offset)) {
        viewTracking(offset);
        return std::exchange(glide_, std::nullopt)->onComplete;
    }
    viewTracking(offset * glide_->speedRatio);
    // Without acceleration, a ratio of 0.08 moves 8 of 100, then 7.36 of the 92 left. The cap at 1
    // keeps a step from overshooting.
    glide_->speedRatio = std::min(glide_->speedRatio * glide_->acceleration, 1.0);
    return nullptr;
}

Vec2 Camera::calculateOffset() const {
    const Vec2 offset = position_ - focusObject_->localToContent();
    return {offset.x, position_.y > focusObject_->y() ? offset.y : 0};
}

void Camera::viewTracking(Vec2 offset) {
    for (const CameraLayer& layer : layers_ | std::views::values) moveLayer(layer, offset);
}

void Camera::track() {
    if (!tracking_.connected()) tracking_ = app_.engine.enterFrame.add([this] { update(); });
}

double Camera::travel(double screenWidth) const {
    require(boundary_, "the camera has no boundary");
    // A boundary 2000 wide and a screen of 1000 leave 940 to travel.
    return boundary_->width() - screenWidth - boundaryMargin;
}

void Camera::jump(double distance) {
    view_->translate({distance, 0});
    for (const CameraLayer& layer : layers_ | std::views::values) {
        if (layer.group) layer.group->translate({-distance * layer.moveRatio, 0});
    }
}

const DisplayObject& Camera::frameOf(std::string_view layerName) const {
    return layerName.empty() ? *view_ : *layerNamed(layerName).group;
}

Vec2 Camera::screen2World(Vec2 point, std::string_view layerName) const {
    const DisplayObject& layer = frameOf(layerName);
    const Vec2 scale = helper::getWorldScale(layer);
    // Undoes world2Screen in reverse order, offset before scale: with an offset of 100 and a scale
    // of 2, 300 becomes 100.
    point -= helper::getOffsetFromParent(layer);
    return {point.x / scale.x, point.y / scale.y};
}

Vec2 Camera::world2Screen(Vec2 point, std::string_view layerName) const {
    const DisplayObject& layer = frameOf(layerName);
    return Transform::of(helper::getOffsetFromParent(layer), 0, helper::getWorldScale(layer)).apply(point);
}

void Camera::removeSelf() {
    // Updates stop before the state goes. Completions still pending are dropped without being
    // called.
    stopTrack();
    layers_.clear();
    zoom_.reset();
    glide_.reset();
    cleanGroup(view_);
}

}  // namespace tw::inline frame
