/*
 * Turns each finger's movement into a step of the object it holds, then passes the event on to the
 * listeners.
 */
#include "attic/dragging/mtouch_dragger.h"

#include "frame/display/world.h"

namespace tw::attic {

void MDrag::touch(const TouchEvent& event) {
    TouchEvent report = event;
    if (event.phase == TouchPhase::Began) {
        lastPositions_[event.id] = event.position;
    } else if (event.isOver()) {
        lastPositions_.erase(event.id);
        report.phase = TouchPhase::Ended;
    } else {
        if (!event.target) return;
        // Under a parent scaled to 2, a finger's 10 across becomes 5. A zero scale gives a step
        // that is not finite, and the object stays put.
        const Vec2 movement = event.position - std::exchange(lastPositions_.at(event.id), event.position);
        const Vec2 scale = helper::getWorldScale(*event.target->parent());
        const Vec2 by{movement.x / std::abs(scale.x), movement.y / std::abs(scale.y)};
        if (by.isFinite()) translate(*event.target, by);
    }
    tellListeners(report);
}

}  // namespace tw::attic
