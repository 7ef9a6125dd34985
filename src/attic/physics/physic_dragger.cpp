/*
 * Keeps one `Translator` for each touch id: the start of a touch creates it, movement pulls it,
 * and the end erases it, whose destructor removes the joint. Cancelling sends made-up events down
 * the same path, so listeners hear of it like any other end.
 */
#include "attic/physics/physic_dragger.h"

#include "attic/physics/physic_helper.h"

namespace tw::attic {

void PhysicMDrag::cancel() {
    // Handling a cancellation erases from `drags_`, so the events are collected before the first
    // is delivered.
    std::vector<TouchEvent> cancellations;
    cancellations.reserve(drags_.size());
    for (const auto& [id, drag] : drags_) {
        cancellations.push_back({.phase = TouchPhase::Cancelled, .id = id, .target = drag.getObject()});
    }
    std::ranges::for_each(cancellations, whileAlive([this](const TouchEvent& event) { touch(event); }));
}

void PhysicMDrag::removeObject(const DisplayObject& object) {
    Dragger::removeObject(object);
    cancel();
}

void PhysicMDrag::removeListener(const Connection& listener) {
    Dragger::removeListener(listener);
    removed_ = true;
}

void PhysicMDrag::removeSelf() {
    drags_.clear();
    Dragger::removeSelf();
}

Toucher::Options PhysicMDrag::toucherOptions(DisplayObject& object) const {
    return {.accepts = [&app = app(), &object](Vec2 point) { return isOnBody(app, point, object); },
            .debugName = "physic mtoucher"};
}

void PhysicMDrag::touch(const TouchEvent& event) {
    if (removed_) {
        // No drag starts or moves any more. Ignoring the end too would leave its joint pulling the body for ever, so
        // a drag that ends still lets go.
        if (event.isOver()) drags_.erase(event.id);
        return;
    }
    if (event.phase == TouchPhase::Began) {
        // A `Translator` cannot be copied, so it is built inside the map. A repeated start for a
        // live id adds no second joint.
        drags_.try_emplace(event.id, app().engine.physics, *event.target, Translator::Options{.maxForce = force_});
    } else if (!drags_.contains(event.id)) {
        return;
    } else if (event.isOver()) {
        drags_.erase(event.id);
    } else if (event.target) {
        // The touch is in screen coordinates, but the joint wants those of the object's parent.
        drags_.at(event.id).pullTo(event.target->parent()->contentToLocal(event.position));
    }
    tellListeners(event);
}

}  // namespace tw::attic
