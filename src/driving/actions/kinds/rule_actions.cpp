/*
 * Counts stars and decides how a run ends. The actions that end it first ask isCarLive and then
 * mark the car as dead or in the goal, so that a later touch cannot end the same run again. They
 * note the cause before they change anything that might touch it, and then hand it to the scene.
 * The event action stands apart and passes a signal to the game.
 */
#include "car/physics/vehicle.h"
#include "driving/actions/catalogue.h"
#include "driving/actions/level_events.h"
#include "frame/app.h"

namespace tw::driving::actions {
namespace {

constexpr double wreckDamping = 8;
constexpr double goalDamping = 60;

bool isCarLive(const DrivingContext& ctx) {
    return ctx.car && !ctx.car->isDead && !ctx.car->isInGoal;
}

void brakeWheels(const car::Vehicle& car, double damping) {
    for (const DisplayObject* wheel : car.getWheels()) {
        if (Body* body = bodyOf(*wheel)) body->setAngularDamping(damping);
    }
}

void wreck(car::Vehicle& car) {
    // This mark makes isCarLive fail from here on.
    car.isDead = true;
    brakeWheels(car, wreckDamping);
}

/// The flying pieces set nothing off.
void blowUp(car::Vehicle& car) {
    wreck(car);
    car.broken();
    car.clearCollisionCallBack();
}

void makeSensor(Body* body) {
    if (body) body->setSensor(true);
}

void flyIntoCar(DrivingContext& ctx, DisplayObject& star) {
    constexpr Milliseconds flightTime = 300ms;
    constexpr Milliseconds tickTime = 17ms;
    ctx.transMgr.add(star, {.time = flightTime, .scale = 0.01, .alpha = 0});

    const auto closeIn = [&ctx, &star, tickTime, flightTime](const Timer& timer) {
        // The share grows with the count, and is taken of the distance still left, so the star
        // speeds up towards a car that may be moving: at count 9 it is 17 * 9 / 300 = 0.51.
        const double share = tickTime * timer.count() / flightTime;
        if (ctx.car) star.setPosition(lerp(star.position(), ctx.car->getBody().position(), share));
    };
    // 300 / 17 is cut to 17 ticks, with a last share of about 0.96. The callback refers to the
    // star, hence the whileAlive around it.
    ctx.timerMgr.setTicker(stepTime, star.whileAlive(closeIn), static_cast<int>(flightTime / tickTime));
}

/// The object that the car touched, or else the action's target.
RunCause causeOf(const ActionScope& scope, RunCause::Kind kind) {
    const CarTouch& touch = scope.ctx.touch;
    // The car part is kept in both cases.
    return {kind, touch.object ? touch : CarTouch{scope.target, touch.carPart}};
}

void judgeRun(const DrivingContext& ctx, const RunCause& cause) {
    if (!ctx.scene) return;
    // Reaching the goal with too few stars is a failure as well.
    if (ctx.starCount < DrivingContext::starsToFinish) return ctx.scene->fail(cause);
    ctx.scene->finish(ctx.starCount, cause);
}

}  // namespace

Callback star(const ActionScope& scope, Properties&) {
    return [scope] {
        if (!scope.ctx.car || !scope.ctx.scene) return;
        // The star counts even if its picture has gone; just the flight is left out.
        ++scope.ctx.starCount;
        if (scope.target) flyIntoCar(scope.ctx, *scope.target);
    };
}

Callback stop(const ActionScope& scope, Properties&) {
    return scope.onTarget([scope, &ctx = scope.ctx](DisplayObject& goal) {
        if (!isCarLive(ctx) || !ctx.scene) return;
        // Set before the car brakes, so that another touch of the goal during the stop is ignored.
        ctx.car->isInGoal = true;
        brakeWheels(*ctx.car, goalDamping);
        if (ctx.sndMgr) ctx.sndMgr->carMoveStop();
        ctx.scene->pause();
        // The cause is fixed now, as the current touch may be another by the time the car has
        // stopped. The stars are counted only then, in judgeRun.
        ctx.car->stop(goal, [&ctx, cause = causeOf(scope, RunCause::Kind::endMark)] { judgeRun(ctx, cause); });
    });
}

Callback dead(const ActionScope& scope, Properties&) {
    return [scope, &ctx = scope.ctx] {
        if (!isCarLive(ctx) || !ctx.scene) return;
        const RunCause cause = causeOf(scope, RunCause::Kind::dead);
        wreck(*ctx.car);
        ctx.car->setLinearSpeed({});
        ctx.scene->pause();
        // Freezes the scene of the accident. The bombs do not do this, as their pieces have to
        // fly.
        ctx.app.engine.physics.pause();
        ctx.scene->fail(cause);
    };
}

Callback bomb(const ActionScope& scope, Properties&) {
    return [scope, &ctx = scope.ctx] {
        // Comes before the test of the car, so the bomb lets things through even when there is no
        // run left to end.
        makeSensor(scope.targetBody());
        if (!isCarLive(ctx) || !ctx.scene) return;
        const RunCause cause = causeOf(scope, RunCause::Kind::bomb);
        blowUp(*ctx.car);
        ctx.scene->pause();
        ctx.scene->fail(cause);
    };
}

Callback bomb2(const ActionScope& scope, Properties&) {
    return [scope] {
        makeSensor(scope.targetBody());
        // Unlike bomb, this wrecks the car without telling the scene, so it does not itself end
        // the run.
        if (isCarLive(scope.ctx)) blowUp(*scope.ctx.car);
    };
}

Callback eventDispatcher(const ActionScope& scope, Properties& properties) {
    properties.text("id", Properties::anyLength, "");  // levels may give it; there is one game to tell
    const std::string name = properties.text("event", {0, 100}, "");
    // The extension is taken after "id" and "event" have been read, so neither of them is passed
    // on. The default signal, in contrast, is asked for at each execution.
    return [&ctx = scope.ctx, name, event = LevelEvent{scope.target, properties.extension()}] {
        if (ctx.game) ctx.game->sigEmit(name.empty() ? ctx.game->defaultSignal() : name, event);
    };
}

}  // namespace tw::driving::actions
