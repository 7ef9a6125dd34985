/*
 * Places display objects at the edges, corners or centre of a frame, working out their positions
 * from margin, anchor and size. The frame is the given parent, else the object's own group, else
 * the visible screen, and frameOf makes that choice for every edge. Placements on two axes are
 * made of two simpler ones; where center is among them it must run first, because it sets both
 * coordinates and the edge then replaces one. The screen's box is stored, so a change of the
 * screen counts only after updateCurrentOrientation, and only for objects placed from then on.
 */
#include "attic/widgets/magnet.h"

#include <cmath>
#include <map>

#include "runtime/base/console.h"

namespace tw::attic {

// An object without a parent also gives false and is placed by the screen. The scene is asked for
// its view only once it is known to have one.
bool Magnet::isRelativeToParent(const DisplayObject& object) const {
    const Group* parent = object.parent();
    const Scene* scene = engine_.scenes.current();
    const bool isInSceneView = scene && scene->hasView() && parent == &scene->view();
    return parent && parent != &engine_.stage && !isInSceneView;
}

// A parent 400 wide gives a frame from -200 to 200, as its origin is its centre. A screen that
// starts at -50 and is 1060 wide ends at 1060 - 50 = 1010.
Bounds Magnet::frameOf(const DisplayObject& object, Reference parent) const {
    if (!parent && isRelativeToParent(object)) parent = object.parent();
    if (parent) return Bounds::around({}, parent->size());
    // The far edges are measured from the origin's distance, whichever side of the content it lies.
    return {screen_.xMin, screen_.yMin, screen_.width() - std::abs(screen_.xMin),
            screen_.height() - std::abs(screen_.yMin)};
}

void Magnet::top(DisplayObject& object, double margin, Reference parent) const {
    // With yMin -100, a margin of 10, a height of 40 and an anchor of 0.5, y becomes -70 and the
    // object's upper edge lies at -90.
    object.setY(frameOf(object, parent).yMin + margin + object.anchor().y * object.height());
}

void Magnet::bottom(DisplayObject& object, double margin, Reference parent) const {
    object.setY(frameOf(object, parent).yMax - margin - object.anchor().y * object.height());
}

void Magnet::left(DisplayObject& object, double margin, Reference parent) const {
    object.setX(frameOf(object, parent).xMin + margin + object.anchor().x * object.width());
}

void Magnet::right(DisplayObject& object, double margin, Reference parent) const {
    object.setX(frameOf(object, parent).xMax - margin - object.anchor().x * object.width());
}

void Magnet::center(DisplayObject& object, Vec2 margin, Reference parent) const {
    // On the screen the centre is that of the content, stored at construction, and not the middle
    // of the visible box.
    const bool onScreen = !parent && !isRelativeToParent(object);
    object.setPosition((onScreen ? contentCenter_ : frameOf(object, parent).center()) + margin);
}

void Magnet::topLeft(DisplayObject& object, Vec2 margin, Reference parent) const {
    left(object, margin.x, parent);
    top(object, margin.y, parent);
}

void Magnet::topRight(DisplayObject& object, Vec2 margin, Reference parent) const {
    right(object, margin.x, parent);
    top(object, margin.y, parent);
}

void Magnet::bottomLeft(DisplayObject& object, Vec2 margin, Reference parent) const {
    left(object, margin.x, parent);
    bottom(object, margin.y, parent);
}

void Magnet::bottomRight(DisplayObject& object, Vec2 margin, Reference parent) const {
    right(object, margin.x, parent);
    bottom(object, margin.y, parent);
}

void Magnet::topCenter(DisplayObject& object, Vec2 margin, Reference parent) const {
    // The y given here does not last, since top sets it anew with its own margin.
    center(object, {margin.x, 0}, parent);
    top(object, margin.y, parent);
}

void Magnet::bottomCenter(DisplayObject& object, Vec2 margin, Reference parent) const {
    center(object, {margin.x, 0}, parent);
    bottom(object, margin.y, parent);
}

void Magnet::centerLeft(DisplayObject& object, Vec2 margin, Reference parent) const {
    center(object, {0, margin.y}, parent);
    left(object, margin.x, parent);
}

void Magnet::centerRight(DisplayObject& object, Vec2 margin, Reference parent) const {
    center(object, {0, margin.y}, parent);
    right(object, margin.x, parent);
}

void Magnet::alignTo(std::string_view name, DisplayObject& object, Vec2 margin, Reference parent) const {
    // The single edges take one number as their margin, so they cannot share the table below,
    // whose methods all have the signature of center.
    if (name == "top") return top(object, margin.y, parent);
    if (name == "bottom") return bottom(object, margin.y, parent);
    if (name == "left") return left(object, margin.x, parent);
    if (name == "right") return right(object, margin.x, parent);

    static const std::map<std::string_view, decltype(&Magnet::center)> onBothAxes{
        {"center", &Magnet::center},
        {"topLeft", &Magnet::topLeft},
        {"topRight", &Magnet::topRight},
        {"bottomLeft", &Magnet::bottomLeft},
        {"bottomRight", &Magnet::bottomRight},
        {"topCenter", &Magnet::topCenter},
        {"bottomCenter", &Magnet::bottomCenter},
        {"centerLeft", &Magnet::centerLeft},
        {"centerRight", &Magnet::centerRight}};
    if (onBothAxes.contains(name)) (this->*onBothAxes.at(name))(object, margin, parent);
}

void Magnet::snapToParent(Rect& object, const Device::Insets& margins, Reference parent) const {
    // The size comes from the object's own parent or the screen even when another `parent` is
    // given, which affects only the position.
    const Size room = isRelativeToParent(object) ? object.parent()->size() : screen_.size();
    // The size must be set before topLeft, which reckons with it for the anchor. A room 400 wide
    // with margins of 10 and 20 gives a width of 370.
    object.setSize({room.width - margins.left - margins.right, room.height - margins.top - margins.bottom});
    topLeft(object, {margins.left, margins.top}, parent);
}

void Magnet::updateCurrentOrientation() {
    printLine("system.orientation");
    screen_ = engine_.viewport.visible();
}

}  // namespace tw::attic
