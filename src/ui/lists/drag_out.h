#pragma once

#include <functional>

#include "frame/app.h"
#include "runtime/display/display_object.h"

namespace tw::ui {

/// A touch on an object that was pulled out of a list.
struct DragEvent : TouchEvent {
    bool fake = false;  ///< the made-up `Began` at the item's origin, which carries the real finger's id
};

using DragHandler = std::function<bool(DisplayObject& object, const DragEvent&)>;

/// Makes `handler` the object's touch listener and starts it with the made-up event.
Connection handOver(App& app, DisplayObject& object, DragHandler handler, const DragEvent& start);

/// A handler that keeps its object under the finger, and tells `onDrop` when the finger has gone.
DragHandler dragFreely(App& app, std::function<void(DisplayObject&)> onDrop);

}  // namespace tw::ui
