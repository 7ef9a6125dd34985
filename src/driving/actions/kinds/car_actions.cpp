/*
 * Builds callbacks that push the car or lock the camera. Most act once, but a boost lasts:
 * startBoost takes the controls away and sets a ticker, boostTick turns gravity with the car, and
 * endBoost puts gravity, damping and control back. A run has one boost timer, shared by its
 * speedUp actions.
 */
#include "car/physics/vehicle.h"
#include "driving/actions/catalogue.h"
#include "driving/actions/effects/puppet.h"
#include "driving/actions/run_effects.h"
#include "frame/app.h"

namespace tw::driving::actions {
namespace {

constexpr int boostTicks = 55;
constexpr double boostDamping = 0.01;

void endBoost(DrivingContext& ctx) {
    // Gravity belongs to the engine and not to the car, so it is restored even when the car has
    // gone.
    ctx.app.engine.physics.setGravity(ctx.initGravity);
    if (!ctx.car) return;
    ctx.car->resetCarDamping();
    ctx.car->setControllable(true);
    if (ctx.app.touchRecord.getTargetTouchCount(nullptr) > 0) ctx.car->setPower(true);
    ctx.car->speedUp(0);
}

void boostTick(DrivingContext& ctx, const Timer& timer) {
    // The boost ends when the car is gone or leaves the ground, and at tick 55 at the latest. The
    // null test must stay first.
    if (!ctx.car || ctx.car->isInTheAir() || timer.count() == boostTicks) {
        timer.cancel();
        return endBoost(ctx);
    }
    // Towards the car's own floor, so that no slope is too steep.
    const Vec2 down{0, ctx.initGravity.length()};
    // Keeps the strength of the initial gravity and follows the chassis at each tick: on a slope
    // of 30 degrees, the pull is turned by 30 degrees too.
    ctx.app.engine.physics.setGravity(down.rotated(ctx.car->getChassis().rotation()));
}

void startBoost(DrivingContext& ctx, Timer& timer, double delta) {
    ctx.car->setPower(false);
    ctx.car->speedUp(delta);
    ctx.car->setControllable(false);
    ctx.car->setCarDamping(boostDamping);
    ctx.app.engine.physics.setGravity(ctx.initGravity);
    // A second boost replaces the first and gets its full 55 ticks. If the old ticker went on, its
    // end would cut the new boost short. The caller must have checked that there is a car.
    timer.cancel();
    timer = ctx.timerMgr.setTicker(stepTime, [&ctx](const Timer& self) { boostTick(ctx, self); });
}

}  // namespace

Callback bounce(const ActionScope& scope, Properties& properties) {
    return [&ctx = scope.ctx, force = properties.number("force", {-10000, 10000}, -220)] {
        if (ctx.car) ctx.car->bounce(force);
    };
}

Callback speed(const ActionScope& scope, Properties& properties) {
    return [&ctx = scope.ctx, delta = properties.number("delta", {-10000, 10000}, 0)] {
        if (ctx.car) ctx.car->speedUp(delta);
    };
}

Callback speedUp(const ActionScope& scope, Properties& properties) {
    return [scope, delta = properties.number("delta", {-1000000, 1000000}, 0)] {
        if (!scope.ctx.car) return;
        startBoost(scope.ctx, scope.effects.speedUpTimer, delta);
        if (Puppet* puppet = Puppet::of(scope.target.get())) puppet->setVisible(false);
    };
}

Callback camera(const ActionScope& scope, Properties& properties) {
    const bool lockX = properties.flag("lockx");
    const bool lockY = properties.flag("locky");
    properties.text("layer", {0, 100000}, "");  // levels may give it; every layer is locked
    return [&ctx = scope.ctx, lockX, lockY] {
        if (!ctx.camera) return;
        // Both axes are set each time, so "lockx=true" alone also frees y.
        ctx.camera->lockX(lockX);
        ctx.camera->lockY(lockY);
    };
}

}  // namespace tw::driving::actions
