#pragma once

#include <optional>

#include "runtime/base/handle.h"
#include "runtime/physics/physics_units.h"

class b2Joint;

namespace tw::inline runtime {

/// Turning joints count degrees and newton metres, sliding ones content units and newtons.
struct JointMotor {
    bool enabled = false;
    double speed = 0;     ///< a second, of the second body against the first
    double maxForce = 0;  ///< or torque
};

/// From where the bodies stand when they are joined; degrees or content units.
struct JointLimits {
    double lower = 0;
    double upper = 0;
};

struct JointSpring {
    double frequency = 0;  ///< hertz; 0 is no spring
    double dampingRatio = 0;
};

// The kinds of joint, as `Physics::addJoint` takes them. Anchors are world points; an axis has any length but 0.

/// Keeps two points as far apart as they are: rigidly, or by a spring.
struct DistanceJointOptions {
    Vec2 anchorA;
    Vec2 anchorB;
    JointSpring spring;
};

/// A hinge.
struct PivotJointOptions {
    Vec2 anchor;
    JointMotor motor;
    std::optional<JointLimits> limits;
};

/// A slide along an axis of the first body.
struct PistonJointOptions {
    Vec2 anchor;
    Vec2 axis;
    JointMotor motor;
    std::optional<JointLimits> limits;
};

/// A rope over two fixed points: the first body's length plus `ratio` times the second's stays the same.
struct PulleyJointOptions {
    Vec2 groundA;
    Vec2 groundB;
    Vec2 anchorA;
    Vec2 anchorB;
    double ratio = 1;
};

/// The second body turns freely, and is sprung along an axis of the first.
struct WheelJointOptions {
    Vec2 anchor;
    Vec2 axis;
    JointSpring spring{.frequency = 2, .dampingRatio = 0.7};
    JointMotor motor;
};

struct WeldJointOptions {
    Vec2 anchor;
};

/// Resists sliding and turning up to a limit.
struct FrictionJointOptions {
    Vec2 anchor;
    double maxForce = 0;
    double maxTorque = 0;
};

/// Pulls one point of one body towards a target, which starts at that point.
struct TouchJointOptions {
    Vec2 anchor;
    double maxForce = 100000;
    JointSpring spring{.frequency = 5, .dampingRatio = 0.7};
};

/// Owned by the world and held by `Handle`: it goes with either of its bodies, or by `Physics::removeJoint`.
/// A value that is not finite is ignored with a console line.
class Joint : public Tracked {
public:
    Joint(b2Joint& link, const PhysicsUnits& units);
    virtual ~Joint() = default;

    /// Where it holds each body now.
    Vec2 anchorA() const;
    Vec2 anchorB() const;

protected:
    b2Joint& link() const { return link_; }
    const PhysicsUnits& units() const { return units_; }

private:
    friend class Physics;

    b2Joint& link_;
    const PhysicsUnits& units_;
};

/// A pivot, piston or wheel joint.
class MotorJoint final : public Joint {
public:
    using Joint::Joint;

    const JointMotor& motor() const { return motor_; }
    void setMotor(const JointMotor& motor);
    void setMotorEnabled(bool enabled) { setMotor({enabled, motor_.speed, motor_.maxForce}); }
    void setMotorSpeed(double speed) { setMotor({motor_.enabled, speed, motor_.maxForce}); }

private:
    JointMotor motor_;
};

class TouchJoint final : public Joint {
public:
    using Joint::Joint;

    Vec2 target() const;
    void setTarget(Vec2 target);
    double maxForce() const;
    void setMaxForce(double force);
};

}  // namespace tw::inline runtime
