#pragma once

#include <deque>
#include <optional>

#include <box2d/b2_world_callbacks.h>

#include "runtime/display/display_object.h"
#include "runtime/physics/body.h"
#include "runtime/physics/collision.h"

namespace tw::inline runtime {

/// Notes what the solver reports while its world is locked, for delivery when the game may change it again.
class ContactQueue final : public b2ContactListener {
public:
    /// These come for every contact in every step, so they are noted only on request.
    bool notePreSolve = false;
    bool notePostSolve = false;

    /// The oldest report that still has someone to go to.
    std::optional<Collision> take();
    void clear() { reports_.clear(); }

    void BeginContact(b2Contact* contact) override { note(CollisionPhase::Began, *contact); }
    void EndContact(b2Contact* contact) override { note(CollisionPhase::Ended, *contact); }
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    struct Side {
        Handle<DisplayObject> object;
        Handle<Body> body;
        int element = 0;
    };

    struct Report {
        CollisionPhase phase;
        const void* contact;  ///< only pairs an end with its beginning
        Side a;
        Side b;
        double impulse;
    };

    void note(CollisionPhase phase, b2Contact& contact, double impulse = 0);
    void dropEndOf(const Report& began);

    std::deque<Report> reports_;
};

}  // namespace tw::inline runtime
