/*
 * Turns drive speed, pushes and taps into wheel turns, velocities and impulses. `drive` steps the
 * throttle and hands its speed to `setSpeed`, which decides whether the wheels get it, and the
 * subclass's `spinWheel` does the turning. A tap starts a hop and a timer of righting pushes;
 * `stop` has a second timer that slides the car to its goal.
 */
#include "car/physics/vehicle.h"
#include "frame/app.h"
#include "frame/game_context.h"
#include "frame/math/numbers.h"

namespace tw::car {

namespace {

/// Kilograms. Impulses are given for a car of this mass, and scaled to the real one.
constexpr double standardMass = 29.92;
/// Units a second at which the engine's effort is 1.
constexpr double cruisingVelocity = 1500;

constexpr Milliseconds tickTime = 10ms;  ///< so, every frame
constexpr int rightingTicks = 36;

// At 60 frames a second this is about 8.3 units a frame, less than the 20 units that the reach
// spans to both sides of the goal's edge.
constexpr double slideVelocity = 500;
constexpr double goalReach = 10;
/// A slide that takes longer has met a wall.
constexpr int longestSlideTicks = 180;

}  // namespace

void Vehicle::drive() {
    if (members_.empty()) return;
    if (throttle_.isPowered() && sounds_ && !hasNoPhysics()) {
        sounds_->carMove();
        // Taken from the body's real velocity, not the throttle: 750 units a second gives 0.5, and
        // a fast car can exceed 1.
        sounds_->setCarEngineVolume(std::abs(bodyOf(*body_)->linearVelocity().x) / cruisingVelocity);
    }
    // The throttle moves on even when the wheels will not take its speed.
    throttle_.advance();
    setSpeed(throttle_.speed());
}

void Vehicle::setSpeed(double speed) {
    if (underControl_) {
        setAutoSpeed(speed);
    } else if (speedUp_ && handling_.speedUpTakesOver) {
        setAutoSpeed(getMaxSpeed() * getDriveDir());
    }
}

void Vehicle::setAutoSpeed(double speed) {
    if (hasNoPhysics()) return;
    for (size_t i = 0; i < wheels().size(); ++i) spinWheel(i, *bodyOf(*wheels()[i].object), speed);
}

void Vehicle::speedUp(double delta) {
    speedUp_ = delta != 0;
    // With a share of 0.5, a delta of 100 raises the limit from 160 to 210.
    throttle_.setLimits(Throttle::normalMaxSpeed + handling_.speedUpShare * delta,
                        speedUp_ ? handling_.speedUpStep : Throttle::normalStep);
}

void Vehicle::giveLinearInmpulse(Vec2 force) {
    if (hasNoPhysics()) return;
    // Scaling by the mass cancels it out: a force of 100 adds 100 / (0.46875 × 29.92), about 7.1
    // metres a second, to any car. Acting on the common centre of mass, the push does not spin the
    // car.
    bodyOf(*chassis_)->applyLinearImpulse(force * (getMass() / RATE / standardMass), massCenter());
}

void Vehicle::turn() {
    if (hasNoPhysics()) return;
    bounce(-handling_.jumpForce);
    // A new hop starts its 36 pushes afresh instead of adding them to those still due.
    turnTimer_.cancel();
    turnTimer_ = ctx_.timerMgr.setInterval(tickTime, [this] { pushUpright(); }, rightingTicks);
}

void Vehicle::pushUpright() {
    // In a paused world the pushes would pile up into one that spins the car.
    if (hasNoPhysics() || !physics().isRunning()) return;
    const double tilt = angleTranslate(chassis_->rotation());
    // Works against the tilt and in proportion to it, so the pushes fade as the car comes upright.
    bodyOf(*chassis_)->applyAngularImpulse(-tilt * handling_.rightingForce * getMass() / (RATE * RATE) / standardMass);
}

bool Vehicle::isTouchedAt(Vec2 point) const {
    return std::ranges::any_of(members_,
                               [&](const Member& member) { return member.object->contentBounds().contains(point); });
}

bool Vehicle::onTouch(const TouchEvent& event) {
    if (!underControl_) return false;
    Input& input = ctx_.app.engine.input;
    // The hop makes this false for the very touch that began it, so an event that arrives during
    // the righting gives up the focus.
    const bool ready = isTouchedAt(event.position) && !inTheAir_ && !isRighting();
    if (ready && event.phase == TouchPhase::Began) {
        if (sounds_) sounds_->carTouch();
        turn();
        input.setFocus(*this, event.id);
        return true;
    }
    const bool held = input.focusOf(event.id) == this;
    if (!ready || (held && event.isOver())) input.clearFocus(*this);
    return ready && held && event.isOver();
}

void Vehicle::stop(const DisplayObject& goal, Callback callback) {
    setPower(false);
    setControllable(false);
    auto tick = [this, goal = Handle(goal), callback = std::move(callback), ticks = 0]() mutable {
        // Waits in a paused world without using up ticks.
        if (!hasNoPhysics() && !physics().isRunning()) return;
        // A goal that is gone, missing bodies or the 181st tick all end the slide, and the
        // callback still runs.
        const bool canSlide = goal && !hasNoPhysics() && ++ticks <= longestSlideTicks;
        if (canSlide && !slideTowards(*goal)) return;
        // Cancelled before the callback, so that a slide which the callback starts is not cut off.
        stopCheckTimer_.cancel();
        setLinearSpeed({});
        if (callback) callback();
    };
    stopCheckTimer_.cancel();
    stopCheckTimer_ = ctx_.timerMgr.setInterval(tickTime, std::move(tick));
}

bool Vehicle::slideTowards(const DisplayObject& goal) {
    // Measured in the world, not on the screen, where a zoomed-in car could step over the goal's reach.
    const Bounds box = goal.contentBounds();
    const double gap = contentToLocal({box.xMin, box.center().y}).x - body_->x();
    // With the edge at 800, a body at 795 has arrived, while one at 500 is sent right and one at
    // 900 left.
    if (std::abs(gap) < goalReach) return true;
    setLinearSpeed({slideVelocity * sign(gap), 0});
    return false;
}

}  // namespace tw::car
