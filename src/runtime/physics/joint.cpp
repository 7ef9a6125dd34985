/*
 * Puts the game's units and number checks in front of the solver's joints. Setters refuse an
 * unusable value before they touch the solver, and getters read the solver's present state, except
 * for the motor settings, which are kept in the wrapper.
 */
#include "runtime/physics/joint.h"

#include <box2d/box2d.h>

#include "runtime/base/units.h"

namespace tw::inline runtime {

namespace {

template <typename Hinge>
void driveHinge(b2Joint& link, const JointMotor& motor) {
    auto& hinge = static_cast<Hinge&>(link);
    hinge.EnableMotor(motor.enabled);
    // Degrees become radians: 180 a second is passed on as about 3.14.
    hinge.SetMotorSpeed(static_cast<float>(toRadians(motor.speed)));
    hinge.SetMaxMotorTorque(static_cast<float>(motor.maxForce));
}

void driveSlide(b2Joint& link, const JointMotor& motor, const PhysicsUnits& units) {
    auto& slide = static_cast<b2PrismaticJoint&>(link);
    slide.EnableMotor(motor.enabled);
    slide.SetMotorSpeed(units.toMetres(motor.speed));
    slide.SetMaxMotorForce(static_cast<float>(motor.maxForce));
}

b2MouseJoint& asMouse(b2Joint& link) {
    return static_cast<b2MouseJoint&>(link);
}

}  // namespace

Joint::Joint(b2Joint& link, const PhysicsUnits& units) : link_(link), units_(units) {
    // The solver's joint keeps this address, so a `Joint` must stay where it was made.
    link.GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

Vec2 Joint::anchorA() const {
    return units_.toContent(link_.GetAnchorA());
}

Vec2 Joint::anchorB() const {
    return units_.toContent(link_.GetAnchorB());
}

void MotorJoint::setMotor(const JointMotor& motor) {
    // Returning before `motor_` is assigned keeps it in step with what the solver was last told.
    if (!admit(isSolvable(motor.speed) && isSolvableAmount(motor.maxForce), "motor")) return;
    motor_ = motor;
    if (link().GetType() == e_prismaticJoint) {
        driveSlide(link(), motor, units());
    } else if (link().GetType() == e_wheelJoint) {
        driveHinge<b2WheelJoint>(link(), motor);
    } else {
        // The cast is unchecked and takes every type not named above, so another kind of motor
        // joint needs its own branch.
        driveHinge<b2RevoluteJoint>(link(), motor);
    }
}

Vec2 TouchJoint::target() const {
    return units().toContent(asMouse(link()).GetTarget());
}

void TouchJoint::setTarget(Vec2 target) {
    if (admit(isSolvable(target), "target")) asMouse(link()).SetTarget(units().toMetres(target));
}

double TouchJoint::maxForce() const {
    return asMouse(link()).GetMaxForce();
}

void TouchJoint::setMaxForce(double force) {
    if (!admit(isSolvableAmount(force), "force")) return;
    asMouse(link()).SetMaxForce(static_cast<float>(force));
    // A sleeping body is not solved, and changing the force does not wake it, whereas moving the
    // target does.
    link().GetBodyB()->SetAwake(true);
}

}  // namespace tw::inline runtime
