/*
 * Moves a stack of layers so that the focus comes to the centre of the screen. Snapping and
 * tracking share `moveLayers`, which finds the view point, holds it within the bounds and shifts
 * each layer by its share of the offset; they differ only in how much of the way they go.
 */
#include "lab/steering/parallax_view.h"

#include <numeric>

#include "frame/math/numbers.h"

namespace tw::lab {
namespace {

// A range of 100 to 900 becomes 200 to 800 at scale 0.5. At scale 0.1 the ends cross, as 1000 and
// 0, and the middle, 500, is used. With one end open, the other applies unscaled.
double heldWithin(MyCamera::Range range, double scale, double value) {
    if (!range.min || !range.max) return clamp(value, range.min.value_or(value), range.max.value_or(value));
    const double min = *range.min / scale;
    const double max = *range.max - (min - *range.min);
    return max < min ? std::midpoint(min, max) : clamp(value, min, max);
}

}  // namespace

Group& MyCamera::addLayer(std::string name, Group* layer, Vec2 parallax) {
    Group& group = layer ? *layer : add<Group>();
    insert(0, group);
    layers_.push_back({std::move(name), group, layers_.empty() ? Vec2{1, 1} : parallax});
    return group;
}

Group* MyCamera::getLayer(std::string_view name) const {
    const auto found = std::ranges::find(layers_, name, &Layer::name);
    return found == layers_.end() ? nullptr : found->group.get();
}

void MyCamera::setFocus(DisplayObject* object) {
    if (object) focus_ = Handle(object);
    if (snapWhenFocused) snap();
}

Vec2 MyCamera::toPoint(Vec2 point) {
    focus_ = point;
    if (snapWhenFocused) snap();
    track();
    return point;
}

void MyCamera::setBounds(Range x, Range y) {
    xBounds_ = x;
    yBounds_ = y;
}

void MyCamera::track() {
    if (!tracking_.connected()) tracking_ = app_.engine.enterFrame.add(*this, [this] { trackFocus(); });
}

void MyCamera::moveLayers(double trackingLevel) {
    // When the focused object is gone, the view point keeps its last value and the camera stays
    // there.
    if (const Vec2* point = std::get_if<Vec2>(&focus_)) {
        viewPoint_ = *point;
    } else if (const auto& object = std::get<Handle<DisplayObject>>(focus_)) {
        viewPoint_ = object->position();
    }
    viewPoint_ = {heldWithin(xBounds_, xScale(), viewPoint_.x), heldWithin(yBounds_, yScale(), viewPoint_.y)};

    // With the centre at 512, scale 2 and view point 300, the offset is 256 - 300 = -44; a layer
    // with parallax 0.5 aims for -22.
    const Vec2 offset = Vec2{app_.screen.CX / xScale(), app_.screen.CY / yScale()} - viewPoint_;
    for (const Layer& each : layers_) {
        if (!each.group) continue;
        const Vec2 goal{offset.x * each.parallax.x, offset.y * each.parallax.y};
        each.group->setPosition(lerp(each.group->position(), goal, trackingLevel));
    }
    if (!layers_.empty() && layers_.front().group) scroll_ = layers_.front().group->position();
}

}  // namespace tw::lab
