// The joint-making half of `Physics`. Everything is checked here, because the solver aborts on what it dislikes.

#include "runtime/base/units.h"
#include "runtime/physics/physics.h"
#include "runtime/physics/user_data.h"

namespace tw::inline runtime {

namespace {

// Checks the double before narrowing it, so nothing too large reaches the cast. Zero passes;
// negative numbers and NaN throw.
float amount(double value, const char* what) {
    require(isSolvableAmount(value), "a joint's {} cannot be {}", what, value);
    return static_cast<float>(value);
}

b2Vec2 direction(Vec2 axis) {
    // The length is tested before the division, which an axis of (0, 0) would turn into NaN. Any
    // other length gives a unit vector: (3, 4) becomes (0.6, 0.8).
    require(isSolvable(axis) && axis.length() > 0, "a joint's axis cannot be ({}, {})", axis.x, axis.y);
    return unscaled(axis / axis.length());
}

// Absent limits come back as 0 to 0, so callers must also set `enableLimit` from `has_value`, or
// the joint would be locked where it starts. Equal limits are allowed.
JointLimits checked(const std::optional<JointLimits>& given) {
    const JointLimits limits = given.value_or(JointLimits{});
    require(isSolvable(limits.lower) && isSolvable(limits.upper) && limits.lower <= limits.upper,
            "a joint's limits cannot run from {} to {}", limits.lower, limits.upper);
    return limits;
}

// Stiffness and damping are worked out from the masses of both bodies, so `bodyA` and `bodyB` must
// be set first. Two bodies of 2 kg act as 1 kg, and 1 hertz then gives a stiffness of about 39.5.
// A frequency of 0 gives 0.
void applySpring(auto& definition, const JointSpring& spring) {
    b2LinearStiffness(definition.stiffness, definition.damping, amount(spring.frequency, "frequency"),
                      amount(spring.dampingRatio, "damping ratio"), definition.bodyA, definition.bodyB);
}

}  // namespace

// Never gives null: it throws, so the definitions can use the result directly.
b2Body* Physics::solidOf(const DisplayObject& object) {
    const Body* body = bodyOf(object);
    require(body, "an object without a body cannot be joined");
    return &body->solid();
}

b2Vec2 Physics::jointPoint(Vec2 point) const {
    require(isSolvable(point), "a joint cannot be anchored at ({}, {})", point.x, point.y);
    return units_.toMetres(point);
}

template <typename Kind>
Handle<Kind> Physics::makeJoint(const b2JointDef& definition) {
    // Must come before `CreateJoint`, which would already have tied the body to itself.
    require(definition.bodyA != definition.bodyB, "a body cannot be joined to itself");
    // The solver copies what it needs, so the definition can be a caller's local. The joint refers
    // to `units_` itself, and so follows a later change of scale.
    auto joint = std::make_unique<Kind>(*world_->CreateJoint(&definition), units_);
    // Making a joint does not wake its bodies, and a sleeping pair would ignore it.
    definition.bodyA->SetAwake(true);
    definition.bodyB->SetAwake(true);
    // Taken while `joint` still owns the object. The move below changes the owner, not the
    // address.
    Handle<Kind> handle = *joint;
    joints_.push_back(std::move(joint));
    return handle;
}

Handle<MotorJoint> Physics::makeMotorJoint(const b2JointDef& definition, const JointMotor& motor) {
    auto joint = makeJoint<MotorJoint>(definition);
    // Going through `setMotor` leaves unit conversion in one place and fills in what `motor()`
    // returns.
    joint->setMotor(motor);
    return joint;
}

Handle<Joint> Physics::addJoint(DisplayObject& a, DisplayObject& b, const DistanceJointOptions& options) {
    b2DistanceJointDef definition;
    definition.Initialize(solidOf(a), solidOf(b), jointPoint(options.anchorA), jointPoint(options.anchorB));
    applySpring(definition, options.spring);
    // `Initialize` sets the least and greatest length to the present distance, which makes a rigid
    // rod. A spring could not stretch within that, so its range is opened.
    if (definition.stiffness > 0) {
        definition.minLength = 0;
        definition.maxLength = b2_maxFloat;
    }
    return makeJoint<Joint>(definition);
}

Handle<MotorJoint> Physics::addJoint(DisplayObject& a, DisplayObject& b, const PivotJointOptions& options) {
    const JointLimits limits = checked(options.limits);
    b2RevoluteJointDef definition;
    definition.Initialize(solidOf(a), solidOf(b), jointPoint(options.anchor));
    definition.enableLimit = options.limits.has_value();
    // Limits of -45 and 90 degrees become about -0.785 and 1.571 radians.
    definition.lowerAngle = static_cast<float>(toRadians(limits.lower));
    definition.upperAngle = static_cast<float>(toRadians(limits.upper));
    return makeMotorJoint(definition, options.motor);
}

Handle<MotorJoint> Physics::addJoint(DisplayObject& a, DisplayObject& b, const PistonJointOptions& options) {
    const JointLimits limits = checked(options.limits);
    b2PrismaticJointDef definition;
    definition.Initialize(solidOf(a), solidOf(b), jointPoint(options.anchor), direction(options.axis));
    definition.enableLimit = options.limits.has_value();
    // At 30 units to the metre, -60 and 90 units become -2 and 3 metres.
    definition.lowerTranslation = units_.toMetres(limits.lower);
    definition.upperTranslation = units_.toMetres(limits.upper);
    return makeMotorJoint(definition, options.motor);
}

Handle<Joint> Physics::addJoint(DisplayObject& a, DisplayObject& b, const PulleyJointOptions& options) {
    const float ratio = amount(options.ratio, "ratio");
    // `amount` lets 0 through, so it is ruled out here. Testing the float also catches a tiny
    // double that was rounded to 0.
    require(ratio > b2_epsilon, "a pulley's ratio cannot be 0");
    b2PulleyJointDef definition;
    definition.Initialize(solidOf(a), solidOf(b), jointPoint(options.groundA), jointPoint(options.groundB),
                          jointPoint(options.anchorA), jointPoint(options.anchorB), ratio);
    // Pulley definitions, unlike the others, let joined bodies collide by default.
    definition.collideConnected = false;
    return makeJoint<Joint>(definition);
}

Handle<MotorJoint> Physics::addJoint(DisplayObject& a, DisplayObject& b, const WheelJointOptions& options) {
    b2WheelJointDef definition;
    definition.Initialize(solidOf(a), solidOf(b), jointPoint(options.anchor), direction(options.axis));
    // Comes after `Initialize`, which fills in the two bodies that the spring is reckoned from.
    applySpring(definition, options.spring);
    return makeMotorJoint(definition, options.motor);
}

Handle<Joint> Physics::addJoint(DisplayObject& a, DisplayObject& b, const WeldJointOptions& options) {
    b2WeldJointDef definition;
    definition.Initialize(solidOf(a), solidOf(b), jointPoint(options.anchor));
    return makeJoint<Joint>(definition);
}

Handle<Joint> Physics::addJoint(DisplayObject& a, DisplayObject& b, const FrictionJointOptions& options) {
    b2FrictionJointDef definition;
    definition.Initialize(solidOf(a), solidOf(b), jointPoint(options.anchor));
    // Newtons and newton metres go to the solver as they are, whatever the scale. 0 gives no
    // resistance.
    definition.maxForce = amount(options.maxForce, "force");
    definition.maxTorque = amount(options.maxTorque, "torque");
    return makeJoint<Joint>(definition);
}

Handle<TouchJoint> Physics::addJoint(DisplayObject& object, const TouchJointOptions& options) {
    b2MouseJointDef definition;
    // The ground has no mass, so the spring is reckoned from the object's mass alone: 1 kg at 5
    // hertz gives a stiffness of about 987.
    definition.bodyA = ground_;
    definition.bodyB = solidOf(object);
    // The body is held at the point where the target starts, so nothing moves until the target
    // does.
    definition.target = jointPoint(options.anchor);
    definition.maxForce = amount(options.maxForce, "force");
    applySpring(definition, options.spring);
    return makeJoint<TouchJoint>(definition);
}

void Physics::removeJoint(const Handle<Joint>& joint) {
    const auto slot = std::ranges::find(joints_, joint.get(), &std::unique_ptr<Joint>::get);
    // `joints_` holds no null, so an empty handle finds nothing and ends here.
    if (slot == joints_.end()) return;
    // The solver's joint goes first, while the wrapper that refers to it still exists.
    world_->DestroyJoint(&joint->link_);
    joints_.erase(slot);
}

}  // namespace tw::inline runtime
