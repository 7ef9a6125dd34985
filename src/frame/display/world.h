#pragma once

#include "runtime/display/group.h"

// An object's place, size and angle on the screen. Four operations exist twice, and a caller names which it means:
// those of `display` count the stage's own scale and rotation, those of `helper` stop below the stage.
namespace tw::inline frame {

/// The centre of the object's bounds on the screen, which need not be its origin.
inline Vec2 getWorldPos(const DisplayObject& object) {
    return object.contentBounds().center();
}

/// Whether the point lies within half the object's width of its position.
bool checkPointInCircle(Vec2 point, const DisplayObject& circle);

/// Moves the children so that the middle of what they show lies on the group's origin.
void centeringDisplayGroup(Group& group);
/// The same, but the group moves the other way, so nothing moves on the screen.
void resetGroupCenter(Group& group);
void centeringTranslateBy(Group& group, Vec2 by);
void centeringTranslateTo(Group& group, Vec2 position);

namespace display {

/// The sum of the positions below the stage, heedless of scales and rotations.
Vec2 getOffsetFromParent(const DisplayObject& object);
double getWorldRotation(const DisplayObject& object);
Vec2 getWorldScale(const DisplayObject& object);

/// A rotation or scale on the screen as a child of `parent` would need it.
double worldRotationToLocalRotation(const Group& parent, double rotation);
Vec2 worldScaleToLocalScale(const Group& parent, Vec2 scale);
/// The object's own, as it would need it in `parent`.
double getLocalRotation(const Group& parent, const DisplayObject& object);
Vec2 getLocalScale(const Group& parent, const DisplayObject& object);
/// That of the object's present parent, as seen from `parent`.
double getLocalRotationDelta(const Group& parent, const DisplayObject& object);
Vec2 getLocalScaleDelta(const Group& parent, const DisplayObject& object);

/// Puts the object in front in `parent` without any change on the screen.
void changeParent(DisplayObject& object, Group& parent);

}  // namespace display

namespace helper {

// Given the stage itself, these answer its own values.
Vec2 getOffsetFromParent(const DisplayObject& object);
double getWorldRotation(const DisplayObject& object);
Vec2 getWorldScale(const DisplayObject& object);

/// Without the object's own scale.
Vec2 getParentScale(const DisplayObject& object);
/// From the centre of the parent's bounds, in the parent's units.
Vec2 getRelativePos(Vec2 point, const DisplayObject& parent);
/// Moves, scales and turns the object by what `parent` is: on the screen if `content`, else in its own parent.
void setPositionAndDirection(DisplayObject& object, const DisplayObject& parent, bool content);
/// Keeps the object in place only under a parent that is not moved, scaled or turned.
void changeParent(DisplayObject& object, Group& parent);

}  // namespace helper

}  // namespace tw::inline frame
