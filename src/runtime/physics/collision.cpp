/*
 * Keeps an object's collision listeners in an attachment that is made when the list is first asked
 * for, and only looked up when a contact is delivered.
 */
#include "runtime/physics/collision.h"

#include "runtime/display/display_object.h"

namespace tw::inline runtime {

namespace {

struct CollisionAudience final : Attachment {
    explicit CollisionAudience(DisplayObject& object) : Attachment(object) {}

    void onDetach() override { listeners.clear(); }
    void onRemoveListeners() override { listeners.clear(); }

    CollisionListeners listeners;
};

}  // namespace

CollisionListeners& collisionsOf(DisplayObject& object) {
    auto* audience = object.attachment<CollisionAudience>();
    return (audience ? *audience : object.attach<CollisionAudience>()).listeners;
}

void notifyObject(const Collision& collision, const ErrorBarrier& barrier) {
    // An object whose list was never asked for has no attachment, and delivery does not make one
    // for it.
    if (auto* audience = collision.self->attachment<CollisionAudience>()) {
        audience->listeners.emitBehind(barrier, collision);
    }
}

}  // namespace tw::inline runtime
