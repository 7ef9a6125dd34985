#include "frame/display/world.h"

#include "runtime/display/stage.h"

namespace tw::inline frame {
namespace {

Vec2 product(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

Vec2 quotient(Vec2 a, Vec2 b) {
    return {a.x / b.x, a.y / b.y};
}

/// The parent, unless that is a root.
const Group* parentBelowStage(const DisplayObject& object) {
    return object.parent() && object.parent()->parent() ? object.parent() : nullptr;
}

const Group& parentOf(const DisplayObject& object) {
    require(object.parent(), "the object is not on the stage");
    return *object.parent();
}

}  // namespace

bool checkPointInCircle(Vec2 point, const DisplayObject& circle) {
    return distance(point, circle.position()) <= circle.contentWidth() / 2;
}

void centeringDisplayGroup(Group& group) {
    const Vec2 shift = -group.contentToLocal(getWorldPos(group));
    for (DisplayObject* child : group.childView()) {
        const Group* inner = child->asGroup();
        if (!inner || inner->numChildren() > 0) child->translate(shift);
    }
}

void resetGroupCenter(Group& group) {
    const Vec2 center = getWorldPos(group);
    centeringDisplayGroup(group);
    group.setPosition(parentOf(group).contentToLocal(center));
}

void centeringTranslateBy(Group& group, Vec2 by) {
    resetGroupCenter(group);
    group.translate(by);
}

void centeringTranslateTo(Group& group, Vec2 position) {
    resetGroupCenter(group);
    group.setPosition(position);
}

namespace display {

Vec2 getOffsetFromParent(const DisplayObject& object) {
    require(object.parent(), "the stage has no offset from a parent");
    return helper::getOffsetFromParent(object);
}

double getWorldRotation(const DisplayObject& object) {
    return object.rotation() + (object.parent() ? getWorldRotation(*object.parent()) : 0);
}

Vec2 getWorldScale(const DisplayObject& object) {
    return object.parent() ? product(object.scale(), getWorldScale(*object.parent())) : object.scale();
}

double worldRotationToLocalRotation(const Group& parent, double rotation) {
    return rotation - getWorldRotation(parent);
}

Vec2 worldScaleToLocalScale(const Group& parent, Vec2 scale) {
    return quotient(scale, getWorldScale(parent));
}

double getLocalRotation(const Group& parent, const DisplayObject& object) {
    return worldRotationToLocalRotation(parent, getWorldRotation(object));
}

Vec2 getLocalScale(const Group& parent, const DisplayObject& object) {
    return worldScaleToLocalScale(parent, getWorldScale(object));
}

double getLocalRotationDelta(const Group& parent, const DisplayObject& object) {
    return getLocalRotation(parent, parentOf(object));
}

Vec2 getLocalScaleDelta(const Group& parent, const DisplayObject& object) {
    return getLocalScale(parent, parentOf(object));
}

void changeParent(DisplayObject& object, Group& parent) {
    const Vec2 position = parent.contentToLocal(object.localToContent());
    const Vec2 scale = getLocalScale(parent, object);
    const double rotation = getLocalRotation(parent, object);
    parent.insert(object);
    object.setPosition(position);
    if (scale.isFinite()) object.setScale(scale);
    object.setRotation(rotation);
}

}  // namespace display

namespace helper {

Vec2 getOffsetFromParent(const DisplayObject& object) {
    const Group* parent = parentBelowStage(object);
    return object.position() + (parent ? getOffsetFromParent(*parent) : Vec2{});
}

double getWorldRotation(const DisplayObject& object) {
    const Group* parent = parentBelowStage(object);
    return object.rotation() + (parent ? getWorldRotation(*parent) : 0);
}

Vec2 getWorldScale(const DisplayObject& object) {
    return product(object.scale(), getParentScale(object));
}

Vec2 getParentScale(const DisplayObject& object) {
    const Group* parent = parentBelowStage(object);
    return parent ? getWorldScale(*parent) : Vec2{1, 1};
}

Vec2 getRelativePos(Vec2 point, const DisplayObject& parent) {
    return quotient(point - getWorldPos(parent), parent.scale());
}

void setPositionAndDirection(DisplayObject& object, const DisplayObject& parent, bool content) {
    object.translate(content ? parent.localToContent() : parent.position());
    object.scaleBy(content ? getWorldScale(parent) : parent.scale());
    object.rotate(content ? getWorldRotation(parent) : parent.rotation());
}

void changeParent(DisplayObject& object, Group& parent) {
    object.setPosition(object.localToContent());
    object.setScale(getWorldScale(object));
    object.setRotation(getWorldRotation(object));
    parent.insert(object);
}

}  // namespace helper

}  // namespace tw::inline frame
