/*
 * Passes a touch that began in a list on to the object pulled out of it. handOver connects the
 * handler and then feeds it the made-up start; dragFreely supplies a handler that follows one
 * finger until it lifts.
 */
#include "ui/lists/drag_out.h"

namespace tw::ui {

Connection handOver(App& app, DisplayObject& object, DragHandler handler, const DragEvent& start) {
    // The made-up start and the real events must meet the same copy of a handler that has state.
    const auto shared = std::make_shared<DragHandler>(std::move(handler));
    const Connection listener = app.touchRecord.addTableListener(
        object, object, [shared, &object](const TouchEvent& event) { return (*shared)(object, {event}); });
    app.touchRecord.mark(start, true);
    app.touchRecord.eventTrack(start, true);
    (*shared)(object, start);
    return listener;
}

DragHandler dragFreely(App& app, std::function<void(DisplayObject&)> onDrop) {
    // The state lives in the closure: `finger` is the touch being followed, None when there is no
    // drag.
    return [&input = app.engine.input, onDrop = std::move(onDrop), finger = TouchId::None, last = Vec2{}](
               DisplayObject& object, const DragEvent& event) mutable {
        if (event.phase == TouchPhase::Began) {
            input.setFocus(object, event.id);
            finger = event.id;
            last = event.position;
        } else if (event.id == finger && event.phase == TouchPhase::Moved) {
            // exchange stores the new position and yields the old one: from (10, 10) to (14, 9)
            // the object moves by (4, -1).
            object.translate(event.position - std::exchange(last, event.position));
        } else if (event.id == finger && finger != TouchId::None) {
            // The finger is forgotten before onDrop runs, so a repeated end cannot drop twice.
            input.clearFocus(std::exchange(finger, TouchId::None));
            if (onDrop) onDrop(object);
        }
        return true;
    };
}

}  // namespace tw::ui
