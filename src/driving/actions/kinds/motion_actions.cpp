/*
 * Builds callbacks that set the target's body in motion. The factories differ in the properties
 * they read and the kind of motion they name; the template moving does the rest. The motion is
 * owned by the run's effects, and the callback keeps just a handle, which tells it when the motion
 * has been taken away.
 */
#include "driving/actions/catalogue.h"
#include "driving/actions/effects/motion.h"
#include "driving/actions/run_effects.h"

namespace tw::driving::actions {
namespace {

constexpr double defaultBound = 50;

/// Makes the motion at the first execution, and starts it at every one for as long as it lasts.
template <std::derived_from<Motion> Kind, typename... Args>
Callback moving(const ActionScope& scope, Args... args) {
    // The optional tells two cases apart: without a value, no motion was made yet; with an empty
    // handle, it was made and has since gone.
    return [scope, args..., motion = std::optional<Handle<Motion>>()]() mutable {
        // Without a body nothing is made, and the next execution tries again.
        if (!scope.targetBody()) return;
        if (!motion) {
            auto& motions = scope.effects.physicsJoints;
            motion = *motions.emplace_back(std::make_unique<Kind>(scope.ctx, *scope.target, args...));
        }
        // Empty once physicToStatic has erased the motion, which then stays gone for this action.
        if (*motion) (*motion)->start();
    };
}

}  // namespace

Callback rotate(const ActionScope& scope, Properties& properties) {
    // Without a fallback here, a piece that lacks a speed throws.
    const double speed = properties.number("speed", {-100000, 10000});
    properties.number("x", {0, 1}, 0.5);  // levels may give it; the hinge is always at the origin
    return moving<Spinner>(scope, speed);
}

Callback moveLeftRight(const ActionScope& scope, Properties& properties) {
    // Both bounds are given as distances without a sign; left is the lower one because x grows to
    // the right.
    const Travel travel{.speed = properties.number("speed", {-10000, 10000}),
                        .lower = properties.number("left", {0, 10000}, defaultBound),
                        .upper = properties.number("right", {0, 10000}, defaultBound)};
    return moving<Slider>(scope, Vec2{1, 0}, travel);
}

Callback moveUpDown(const ActionScope& scope, Properties& properties) {
    // Here up is the lower bound, as y grows downwards.
    const Travel travel{.speed = properties.number("speed", {-100000, 100000}),
                        .lower = properties.number("up", {0, 1000000}, defaultBound),
                        .upper = properties.number("down", {0, 1000000}, defaultBound)};
    return moving<Slider>(scope, Vec2{0, 1}, travel);
}

Callback pendulum(const ActionScope& scope, Properties& properties) {
    Travel travel{.speed = properties.number("speed", {-10000, 10000})};
    // Turning clockwise takes what hangs below the hinge to the left.
    travel.upper = properties.number("left", {0, 90}, defaultBound);
    // The sides are the other way round than in moveLeftRight: "left=30,right=60" gives an upper
    // bound of 30 and a lower one of 60.
    travel.lower = properties.number("right", {0, 90}, defaultBound);
    return moving<Pendulum>(scope, travel);
}

Callback revolvingStick(const ActionScope& scope, Properties&) {
    return moving<RevolvingStick>(scope);
}

Callback seesaw(const ActionScope& scope, Properties& properties) {
    return moving<Seesaw>(scope, properties.number("balance", {-1, 1}, 0));
}

}  // namespace tw::driving::actions
