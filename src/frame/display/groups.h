#pragma once

#include <functional>

#include "runtime/display/group.h"

// Building, searching and tearing down trees of display objects. Positions among siblings count from 1 here.
namespace tw::inline frame {

inline Group& newSubGroup(Group& parent) {
    return parent.add<Group>();
}

int getZIndex(const DisplayObject& object);
/// 0 when the object is not among the children from `start` on, or there is no group.
int groupIndexOf(const Group* group, const DisplayObject& object, int start = 1);

/// Visits everything below the object, depth first, and then the object. The visitor may change the tree.
void allChildren(DisplayObject& object, const std::function<void(DisplayObject&)>& visit);
/// The mean position of the children, of which there must be one.
Vec2 midPoint2(const Group& group);

/// Empties a group, deepest objects first, and drops the object's own touch and tap listeners.
void removeAllChildren(Handle<DisplayObject> object);
/// The same, and removes the object too.
void cleanGroup(Handle<DisplayObject> object);
/// Drops every listener in the tree except those of `finalize`.
void removeAllEvent(DisplayObject& object);
/// Sends a made-up "cancelled" touch to everything in the tree that listens, children first.
void cancelAllTouchEvent(Handle<DisplayObject> object);
/// Runs `teardown` when the object is removed, while it is still whole. The newest runs first.
void aliasRemoveSelf(DisplayObject& object, Callback teardown);

/// A flag that asks buttons and toolbars to ignore touches on the object. It stops nothing by itself.
void setStopReceiveTouchEvent(DisplayObject& object, bool stop);
bool stopsReceiveTouchEvent(const DisplayObject& object);
/// Sets that flag on every direct child.
void stopChildrenTouch(Group& group, bool stop);

}  // namespace tw::inline frame
