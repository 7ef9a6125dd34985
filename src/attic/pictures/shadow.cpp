/*
 * Shows a shadow as two copies of one texture, one shifted to the top left and one to the bottom
 * right, both under a blur or outline effect. `render` builds the copies on what `textureOf`
 * supplies: a ready texture as it is, or a canvas on which an image or object is painted at a
 * given zoom. `rePaint` drops the copies and the canvas and renders again at the present zoom.
 * After `startAutoUpdate`, every frame runs at most one queued procedure and places the copies
 * anew.
 */
#include "attic/pictures/shadow.h"

#include "frame/display/world.h"
#include "graphics/effects/shader.h"

namespace tw::attic {
namespace {

constexpr Vec2 topLeftOffset{-2, -2};
constexpr Vec2 bottomRightOffset{5, 5};
constexpr double blurMargin = 16;
constexpr double outlineWidth = 8;

/// Never 0, and the same for a mirrored object.
Vec2 zoomOf(const DisplayObject& object) {
    // Callers divide by the zoom, so a scale of 0 counts as 0.001, and -2 counts as 2.
    constexpr double least = 0.001;
    const Vec2 scale = display::getWorldScale(object);
    return {std::max(std::abs(scale.x), least), std::max(std::abs(scale.y), least)};
}

DisplayObject* objectOf(const Shadow::Fill& fill) {
    const auto* object = std::get_if<Handle<DisplayObject>>(&fill);
    return object ? object->get() : nullptr;
}

}  // namespace

Shadow& Shadow::createByImage(App& app, Group& parent, const FilePath& file) {
    return createByImageRect(app, parent, file, app.images.sizeOf(file.name));
}

Shadow& Shadow::createByImageRect(App& app, Group& parent, const FilePath& file, Size size) {
    return parent.add<Shadow>(app, ImageFill{file}, size);
}

Shadow& Shadow::createByMaterial(App& app, Group& parent, const Material& material) {
    // The share of the shape that one unit of the material covers: 50 in a width of 200 gives
    // 0.25.
    const Vec2 scale{material.unit.width / material.size.width, material.unit.height / material.size.height};
    return parent.add<Shadow>(app, ImageFill{material.texture, scale}, material.size);
}

Shadow& Shadow::createByTexture(App& app, Group& parent, const Texture& texture, Directory baseDir) {
    // The label serves as the file name under `baseDir`; from the texture itself only the size is
    // used.
    return createByImageRect(app, parent, {texture.label(), baseDir}, texture.size());
}

Shadow& Shadow::createByTextureDirectly(App& app, Group& parent, const std::shared_ptr<Texture>& texture) {
    return parent.add<Shadow>(app, texture, texture->size());
}

Shadow& Shadow::createByObject(App& app, Group& parent, DisplayObject& object) {
    return parent.add<Shadow>(app, Handle(object), object.size());
}

Shadow::Shadow(Parent parent, App& app, Fill fill, Size size)
    : Group(parent), app_(app), initFill_(std::move(fill)), initSize_(size) {
    // The first painting is at zoom 1, whatever the scale of the parents. `rePaint` takes the real
    // zoom into account.
    render(initFill_, {1, 1});
}

void Shadow::startAutoUpdate() {
    // A second call while connected adds no second listener.
    if (!frames_.connected()) frames_ = app_.engine.enterFrame.add(*this, [this] { enterFrame(); });
}

void Shadow::rePaint(const std::optional<Fill>& fill) {
    if (isRemoved()) return;
    removeChildren();
    // Must come before `render`, which replaces `canvas_` and needs the object back from the old
    // one.
    releaseCanvas();
    // A fill given here is not stored, so the next call without one returns to the initial fill.
    // Rendering also sets the look back to blur, so an outline or expansion has to be applied
    // again.
    render(fill.value_or(initFill_), zoomOf(*this));
    procedures.clear();
    if (app_.isSimulator) app_.log.debug("RePaint!!!");
}

void Shadow::onSystemResume() {
    if (canvas_) canvas_->invalidateCache();
}

void Shadow::changeEffect(Look look) {
    look_ = look;
    const auto& effect = app_.service<graphics::Shader>().filters.at(look == Look::Outline ? "outline" : "fast_blur");
    topLeft_->setEffect(effect);
    bottomRight_->setEffect(effect);
    if (look != Look::Outline) return;
    const Vec2 zoom = zoomOf(*this);
    topLeft_->setEffectParameter("outlineWidth", outlineWidth / zoom.x);
    bottomRight_->setEffectParameter("outlineWidth", outlineWidth / zoom.y);
}

void Shadow::expand(const Expansion& config) {
    if (look_ != Look::Blur) return;
    // The offset shrinks as the zoom grows: a value of 4 at zoom 2 gives 2.
    const double offset = config.value / zoomOf(*this).x;
    for (ImageRect* copy : {&topLeft(), &bottomRight()}) {
        copy->setEffectParameter("widthOffset", offset);
        copy->setEffectParameter("heightOffset", offset);
        copy->setEffectParameter("grey", config.grey);
    }
}

void Shadow::onRemove() {
    releaseCanvas();
    // An object used as the fill ends with its shadow, if it still exists.
    if (DisplayObject* object = objectOf(initFill_)) object->removeSelf();
}

void Shadow::render(const Fill& fill, Vec2 zoom) {
    const std::shared_ptr<Texture> texture = textureOf(fill, zoom);
    const auto addCopy = [&](Vec2 offset) -> ImageRect& {
        auto& copy = add<ImageRect>(texture);
        copy.setPosition(offset);
        // A canvas painted at zoom 2 is twice as large, so its copy is scaled by 0.5 and keeps its
        // size with finer detail. A ready texture has no canvas and is not scaled.
        if (canvas_) copy.setScale({1 / zoom.x, 1 / zoom.y});
        return copy;
    };
    topLeft_ = addCopy(topLeftOffset);
    bottomRight_ = addCopy(bottomRightOffset);
    changeEffect(Look::Blur);
}

std::shared_ptr<Texture> Shadow::textureOf(const Fill& fill, Vec2 zoom) {
    if (const auto* ready = std::get_if<std::shared_ptr<Texture>>(&fill)) return *ready;

    Group& picture = stage().offstage().add<Group>();
    if (const auto* image = std::get_if<ImageFill>(&fill)) {
        picture.add<ImageRect>(image->file, initSize_).setFillScale(image->scale);
    } else {
        // Takes the object out of its present parent, so it no longer shows there itself. It must
        // still exist at this point.
        picture.insert(*std::get<Handle<DisplayObject>>(fill));
    }
    picture.setScale(zoom);
    const Bounds box = picture.contentBounds();
    // Brings the middle of the picture to the origin: a box from 0 to 100 is moved by -50.
    picture.setPosition(-box.center());

    // The margin gives the blur room around the picture.
    canvas_ = std::make_shared<CanvasTexture>(stage(), box.grown(blurMargin).size());
    canvas_->draw(picture);
    canvas_->invalidate();
    return canvas_;
}

void Shadow::releaseCanvas() {
    // The canvas would take the object with it, and the next painting needs that.
    if (DisplayObject* object = objectOf(initFill_); object && !isRemoved()) stage().offstage().insert(*object);
    if (const auto canvas = std::exchange(canvas_, nullptr)) canvas->release();
}

void Shadow::enterFrame() {
    if (!procedures.isEmpty()) procedures.pop()();
    // The procedure just run may have removed the shadow.
    if (isRemoved()) return;
    const Vec2 origin = localToContent();
    // The offsets are added in screen coordinates and converted back, so they look the same
    // however the group is turned or scaled.
    topLeft_->setPosition(contentToLocal(origin + topLeftOffset));
    bottomRight_->setPosition(contentToLocal(origin + bottomRightOffset));
}

}  // namespace tw::attic
