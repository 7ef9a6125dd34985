/*
 * Moves level objects by joining them to a static, invisible anchor and driving the joint's motor.
 * A constructor makes the anchor and joint, then `start` sets the motor and frees the body a
 * moment later. `Shuttle` adds a check at each frame that reverses the motor at an end, which
 * `Slider` measures by distance and `Pendulum` by angle. Timers and listeners are tied to the
 * joint, so they lapse when it goes.
 */
#include "driving/actions/effects/motion.h"

#include "driving/level_object.h"
#include "frame/app.h"
#include "frame/math/numbers.h"
#include "runtime/display/shapes.h"

namespace tw::driving {
namespace {

constexpr Size anchorSize{50, 50};
/// The car is of this group too, so it does not take an anchor for ground.
constexpr CollisionFilter anchorFilter{.groupIndex = -1};
constexpr double unstoppable = 999999;

// The sign of the scale picks the end: a stick 200 wide is hinged 96.4 to the left of its
// position, or 96.4 to the right when mirrored.
Vec2 stickHinge(const DisplayObject& stick) {
    constexpr double shareOfWidth = 0.482156;
    return stick.position() - Vec2{sign(stick.xScale()) * stick.width() * shareOfWidth, 0};
}

Vec2 pendulumHinge(const DisplayObject& pendulum) {
    constexpr double shareOfHeight = 0.465;
    return pendulum.position() - Vec2{0, pendulum.height() * shareOfHeight};
}

/// A mirrored object sets off the other way.
double sliderMotorSpeed(const DisplayObject& slider, Vec2 axis, double speed) {
    // A speed of 15 gives a motor speed of 375, or -375 if the scale along the axis is negative.
    // The dot product picks `xScale` for (1, 0) and `yScale` for (0, 1).
    constexpr double gear = 25;
    return speed * gear * sign(dot(slider.scale(), axis));
}

// The prefix test rules out "props-3" and "prop-w1" alike. A block stops counting once its body is
// no longer static, as after `physic_to_dynamic`.
bool isFixedBlock(const DisplayObject* object) {
    if (!object) return false;
    const LevelObject* piece = LevelObject::of(*object);
    const Body* body = bodyOf(*object);
    return piece && !piece->name.empty() && !piece->name.starts_with("prop") && body &&
           body->type() == BodyType::Static;
}

}  // namespace

Motion::Motion(DrivingContext& ctx, DisplayObject& target, Vec2 point, std::optional<Vec2> axis)
    : ctx_(ctx), target_(target) {
    // The anchor goes into the target's own parent, so a point worked out from `target.position()`
    // means the same place for both.
    Rect& anchor = target.parent()->add<Rect>(Bounds::around(point, anchorSize));
    anchor.setVisible(false);
    anchor_ = anchor;

    Physics& physics = ctx.app.engine.physics;
    // The anchor needs its body before the joint can be made. As a sensor it holds the target
    // without pushing anything away.
    physics.addBody(anchor, BodyType::Static, BodyShape{.isSensor = true, .filter = anchorFilter});
    joint_ = axis ? physics.addJoint(anchor, target, PistonJointOptions{.anchor = point, .axis = *axis})
                  : physics.addJoint(anchor, target, PivotJointOptions{.anchor = point});
}

// The anchor may have gone before this object does, hence the check.
Motion::~Motion() {
    // The joint goes with the anchor's body.
    if (anchor_) anchor_->removeSelf();
}

void Motion::start() {
    if (!isJoined()) return;
    startMotor();
    // The body is freed from a timer and not within the call that executes the action. `bodyOf`
    // needs no null check here, because `after` drops the callback once the joint has gone.
    after(1ms, [this] { bodyOf(target())->setType(BodyType::Dynamic); });
}

void Motion::after(Milliseconds delay, Callback callback) {
    ctx_.timerMgr.setTimeout(delay, joint().whileAlive(std::move(callback)));
}

Spinner::Spinner(DrivingContext& ctx, DisplayObject& target, double speed)
    : Motion(ctx, target, target.position()), speed_(speed) {
    Body& body = *bodyOf(target);
    body.setType(BodyType::Dynamic);
    // Without gravity an off-centre mass cannot speed up or slow down the turning.
    body.setGravityScale(0);
}

void Spinner::startMotor() {
    // The sign is flipped as well: a speed of 5 becomes a motor speed of -50.
    constexpr double gear = -10;
    joint().setMotor({.enabled = true, .speed = speed_ * gear, .maxForce = 300000});
}

RevolvingStick::RevolvingStick(DrivingContext& ctx, DisplayObject& target) : Motion(ctx, target, stickHinge(target)) {
    bodyOf(target)->setGravityScale(0.5);
}

// The pivot is the centre of mass and not the position, which may differ for an uneven shape;
// otherwise gravity would tip it over by itself.
Seesaw::Seesaw(DrivingContext& ctx, DisplayObject& target, double balance)
    : Motion(ctx, target, bodyOf(target)->massWorldCenter()), balance_(balance) {}

void Seesaw::startMotor() {
    constexpr double pushSpeed = 57;
    constexpr Milliseconds pushTime = 100ms;
    joint().setMotor(
        {.enabled = true, .speed = pushSpeed * sign(target().xScale()) * balance_, .maxForce = unstoppable});
    // Default options end the push. Until then the motor's huge force would override any weight on
    // the plank.
    after(pushTime, [this] { joint().setMotor({}); });
}

Shuttle::Shuttle(DrivingContext& ctx, DisplayObject& target, Vec2 point, std::optional<Vec2> axis, double speed,
                 Timing timing)
    : Motion(ctx, target, point, axis), speed_(speed), timing_(timing) {
    // `hasReachedEnd` is still pure virtual at this point, so the listener may be added here but
    // must not be called before the derived constructor is done.
    ctx.app.engine.enterFrame.add(joint(), [this] { enterFrame(); });
}

void Shuttle::startMotor() {
    joint().setMotor({.enabled = true, .speed = speed_, .maxForce = unstoppable});
}

void Shuttle::enterFrame() {
    // Only the end ahead counts. The timers go on while a paused world stands still, and one that is still past the
    // end behind it would be turned again and again, and never get away.
    if (armed_ && (blocked_ || hasReachedEnd(sign(speed_)))) turnRound();
}

// For a slider at 375, the motor creeps at -3.75 for 1000 ms, then runs at -375, and can turn
// again 100 ms later. `armed_` stays false throughout, so the end it is just leaving cannot turn
// it back.
void Shuttle::turnRound() {
    constexpr double creepShare = 0.01;
    armed_ = false;
    speed_ = -speed_;
    joint().setMotorSpeed(speed_ * creepShare);
    after(timing_.creep, [this] {
        joint().setMotorSpeed(speed_);
        after(timing_.getaway, [this] {
            // Cleared together with rearming, so a block hit during the turn does not cause a
            // second one.
            blocked_ = false;
            armed_ = true;
        });
    });
}

Slider::Slider(DrivingContext& ctx, DisplayObject& target, Vec2 axis, Travel travel)
    : Shuttle(ctx, target, target.position(), axis, sliderMotorSpeed(target, axis, travel.speed),
              {.creep = 1000ms, .getaway = 100ms}),
      axis_(axis),
      start_(target.position()),
      travel_(travel) {
    Body& body = *bodyOf(target);
    body.setGravityScale(0);
    // Keeps a collision from tilting the object while it slides.
    body.setFixedRotation(true);
    collisionsOf(target).add(joint(), [this](const Collision& collision) {
        if (collision.phase == CollisionPhase::Began && isFixedBlock(collision.other)) after(20ms, [this] { block(); });
    });
}

bool Slider::hasReachedEnd(int heading) const {
    // Multiplying by the heading makes progress towards the end ahead positive: 520 to the left of
    // the start gives 520 for heading -1, but -520 for heading 1.
    const double way = dot(target().position() - start_, axis_) * heading;
    return way > ctx_.app.screen.ppi(heading < 0 ? travel_.lower : travel_.upper);
}

Pendulum::Pendulum(DrivingContext& ctx, DisplayObject& target, Travel travel)
    : Shuttle(ctx, target, pendulumHinge(target), std::nullopt, travel.speed, {.creep = 20ms, .getaway = 20ms}),
      travel_(travel) {}

bool Pendulum::hasReachedEnd(int heading) const {
    // At a rotation of -52 with both bounds 50, heading -1 gives 52 and counts as the end, while
    // heading 1 gives -52 and does not.
    return target().rotation() * heading >= (heading < 0 ? travel_.lower : travel_.upper);
}

}  // namespace tw::driving
