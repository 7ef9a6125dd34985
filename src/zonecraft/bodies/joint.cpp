/*
 * Builds a physics joint between two named sprites from a level document's entry. The constructor
 * looks up the sprites, lets a short-lived maker convert the entry's numbers into the options of
 * its joint type, and registers itself with both sprites if a joint came of it. A failed lookup or
 * a refusal leaves an object without a joint instead of stopping the load, so users must check
 * bodyJoint. The destructor takes the joint out of the physics again.
 */
#include "zonecraft/bodies/joint.h"

#include "zonecraft/level_runtime.h"
#include "zonecraft/loader/loader.h"
#include "zonecraft/sprites/sprite.h"

namespace tw::zonecraft {

namespace {

// What the documents' numbers are multiplied by.
constexpr double pistonTravelFactor = 0.5;
// Multiplies the wheel motor's speed as well as its torque.
constexpr double wheelMotorFactor = 10000;

/// Reads one joint's entry into what the physics takes.
class JointMaker {
public:
    // The anchors are computed through entry_, which must stay declared before them, as members
    // are initialised in the order of their declaration.
    JointMaker(const ZCDictionary& entry, ZCSprite& a, ZCSprite& b)
        : entry_(entry), a_(a), b_(b), anchorA_(anchorOn(a, "AnchorA")), anchorB_(anchorOn(b, "AnchorB")) {}

    /// Null for a type that has no joint. Throws when the physics refuses it.
    Handle<Joint> make(ZCJointType type) const {
        // There is no default case: a number outside the enumeration falls through to the message
        // below and yields an empty handle, as a gear does.
        switch (type) {
            case ZCJointType::Distance: return join(DistanceJointOptions{anchorA_, anchorB_, spring()});
            case ZCJointType::Pivot:
                return join(PivotJointOptions{anchorA_, motor("MaxTorque"), limits("LowerAngle", "UpperAngle")});
            case ZCJointType::Piston:
                // The travel is halved but the motor is not: limits of 0 and 200 become 0 and 100.
                return join(PistonJointOptions{anchorA_, entry_.pointForKey("Axis"), motor("MaxMotorForce"),
                                               limits("LowerTranslation", "UpperTranslation", pistonTravelFactor)});
            case ZCJointType::Pulley: return join(pulley());
            case ZCJointType::Wheel: return join(wheel());
            case ZCJointType::Weld: return join(WeldJointOptions{anchorA_});
            case ZCJointType::Friction:
                return join(FrictionJointOptions{anchorA_, number("MaxForce"), number("MaxTorque")});
            case ZCJointType::Gear: printLine("Gear joints are not supported."); return {};
        }
        printLine("Unknown joint type {} in Zonecraft file.", static_cast<int>(type));
        return {};
    }

private:
    double number(std::string_view key) const { return entry_.floatForKey(key); }

    Handle<Joint> join(const auto& options) const { return a_.levels().engine.physics.addJoint(a_, b_, options); }

    Vec2 anchorOn(const ZCSprite& sprite, std::string_view key) const {
        // With the centre of mass chosen, the anchor is the sprite's own position. Otherwise a
        // sprite at (100, 200) with scale 2 and anchor (10, -4) gives (120, 192).
        const Vec2 anchor = entry_.boolForKey("CenterOfMass") ? Vec2{} : entry_.pointForKey(key);
        return sprite.position() + Vec2{anchor.x * sprite.zcScale.x, anchor.y * sprite.zcScale.y};
    }

    JointSpring spring() const { return {number("Frequency"), number("Damping")}; }

    /// The documents' motors turn the other way.
    JointMotor motor(std::string_view maxForceKey, double factor = 1) const {
        // A written speed of 3 becomes -3, and with the wheel's factor -30000.
        return {entry_.boolForKey("EnableMotor"), -number("MotorSpeed") * factor, number(maxForceKey) * factor};
    }

    std::optional<JointLimits> limits(std::string_view lowerKey, std::string_view upperKey, double factor = 1) const {
        // No limits at all is different from limits of 0 and 0, which would leave the joint no
        // room to move.
        if (!entry_.boolForKey("EnableLimit")) return std::nullopt;
        return JointLimits{number(lowerKey) * factor, number(upperKey) * factor};
    }

    PulleyJointOptions pulley() const {
        // Ground anchors are offsets from the sprites' positions and, unlike the body anchors, are
        // not multiplied by the scale.
        return {.groundA = a_.position() + entry_.pointForKey("GroundAnchorRelativeA"),
                .groundB = b_.position() + entry_.pointForKey("GroundAnchorRelativeB"),
                .anchorA = anchorA_,
                .anchorB = anchorB_,
                .ratio = number("Ratio")};
    }

    WheelJointOptions wheel() const {
        const Vec2 axis = entry_.pointForKey("Axis");
        JointMotor drive = motor("MaxTorque", wheelMotorFactor);
        // Pivots and pistons pass their speed on even when the motor is off; a wheel's is cleared.
        if (!drive.enabled) drive.speed = 0;
        // The axis is stretched by the sprite's size, then multiplied as a whole by the x scale.
        // For a sprite 50 by 20, axis (0, 1) becomes (0, 20), and a negative x scale points it the
        // other way.
        return {anchorA_, Vec2{a_.width() * axis.x, a_.height() * axis.y} * a_.xScale(), spring(), drive};
    }

    const ZCDictionary& entry_;
    ZCSprite& a_;
    ZCSprite& b_;
    Vec2 anchorA_;
    Vec2 anchorB_;
};

}  // namespace

ZCJoint::ZCJoint(const ZCDictionary& entry, ZonecraftLoader& loader)
    : zcUniqueName(entry.stringForKey("UniqueName")), zcTag(entry.wholeForKey("Tag")), loader_(loader) {
    createJointFromDictionary(entry);
    // Sprites list just those joints that exist in the physics.
    if (!bodyJoint) return;
    zcSpriteA->zcAttachedJoint.emplace_back(this);
    zcSpriteB->zcAttachedJoint.emplace_back(this);
}

ZCJoint::~ZCJoint() {
    if (bodyJoint) loader_.levels().engine.physics.removeJoint(bodyJoint);
}

void ZCJoint::createJointFromDictionary(const ZCDictionary& entry) {
    ZCSprite* a = loader_.spriteWithUniqueName(entry.stringForKey("ObjectA"));
    ZCSprite* b = loader_.spriteWithUniqueName(entry.stringForKey("ObjectB"));
    if (!a || !b) return;
    // Stops before the physics sees the pair, leaving both sprite members unset.
    if (a == b) return printLine("ERROR: ObjectA equal ObjectB in joint creation - Box2D will assert.");
    zcSpriteA = a;
    zcSpriteB = b;

    const auto type = static_cast<ZCJointType>(entry.wholeForKey("Type"));
    try {
        bodyJoint = JointMaker(entry, *a, *b).make(type);
    } catch (const Error& refusal) {
        printLine("ERROR: Joint {} was not made: {}", zcUniqueName, refusal.what());
    }
    // Set last, so the type is recorded for a joint that was really made. The sprite members are
    // filled in earlier and stay so even after a refusal.
    if (bodyJoint) zcJointType = type;
}

void ZCJoint::removeSelf() {
    // Must remain the last step, as the loader may end this object's life during the call.
    loader_.destroyJoint(*this);
}

}  // namespace tw::zonecraft
