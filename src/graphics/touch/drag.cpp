/*
 * Tracks one finger on the object: a press takes the grip, each move hands the step since the last
 * position to follow(), and any other phase releases the grip before onRelease runs.
 */
#include "graphics/touch/drag.h"

namespace tw::graphics {

bool DragHandler::onTouch(const TouchEvent& event) {
    if (lock) return false;
    if (grip_.isRival(event)) return event.phase == TouchPhase::Began;

    if (event.phase == TouchPhase::Began) {
        grip_.take(event);
        fingerAt_ = event.position;
        if (onPress) onPress(event);
    } else if (!grip_.holds(event)) {
        return false;
    } else if (event.phase == TouchPhase::Moved) {
        follow(event.position - std::exchange(fingerAt_, event.position));
        if (onMoved) onMoved(event);
    } else {
        grip_.release();
        if (onRelease) onRelease(event);
    }
    return true;
}

}  // namespace tw::graphics
