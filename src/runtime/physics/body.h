#pragma once

#include <span>
#include <vector>

#include "runtime/display/attachment.h"
#include "runtime/physics/body_shape.h"

class b2Body;

namespace tw::inline runtime {

class Physics;

enum class BodyType { Static, Kinematic, Dynamic };

/// One shape of a body touching one shape of another, now.
struct Touch {
    DisplayObject* other = nullptr;  ///< never null
    bool otherIsSensor = false;      ///< whether the other's shape is
    int element = 0;                 ///< the shape's place in the list that its body was made from, from 1
    int otherElement = 0;
};

/// The rigid body of a display object; made by `Physics::addBody`. It moves its object, and setting the object's
/// position or rotation moves it. Points are in the coordinates of the object's parent, which stand for the world's.
/// A value that is not finite is ignored with a console line.
class Body final : public Attachment {
public:
    Body(DisplayObject& object, Physics& physics, BodyType type, std::span<const BodyShape> shapes);

    BodyType type() const;
    void setType(BodyType type);

    /// Whether every shape is a sensor.
    bool isSensor() const;
    void setSensor(bool sensor);
    /// A bullet does not tunnel through other moving bodies.
    bool isBullet() const;
    void setBullet(bool bullet);
    bool isFixedRotation() const;
    void setFixedRotation(bool fixed);
    bool isSleepingAllowed() const;
    void setSleepingAllowed(bool allowed);
    bool isAwake() const;

    double gravityScale() const;
    void setGravityScale(double scale);
    double linearDamping() const;
    void setLinearDamping(double damping);
    double angularDamping() const;
    void setAngularDamping(double damping);

    /// Content units a second.
    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);
    /// Degrees a second, clockwise.
    double angularVelocity() const;
    void setAngularVelocity(double velocity);

    /// Kilograms; 0 unless the body is dynamic. A dynamic body whose shapes weigh nothing has 1.
    double mass() const;
    Vec2 massWorldCenter() const;
    /// How many shapes were solid enough to be kept.
    size_t shapeCount() const { return shapeCount_; }
    /// The shapes of other bodies that its own shapes touch, sensors' included, as of the last step. It walks the
    /// solver's list of the body's contacts, so it is for the moments that need it, not for every frame.
    std::vector<Touch> touches() const;

    /// Newtons, for the next step.
    void applyForce(Vec2 force, Vec2 point);
    /// Newton metres, for the next step.
    void applyTorque(double torque);
    /// Newton seconds.
    void applyLinearImpulse(Vec2 impulse, Vec2 point);
    /// Newton seconds times content units.
    void applyAngularImpulse(double impulse);

private:
    friend class Physics;

    /// What the shapes add up to, in the solver's units.
    struct Weight {
        double mass = 0;
        Vec2 center;
        double inertia = 0;  ///< about the body's origin
    };

    struct Pose {
        Vec2 position;
        double angle = 0;

        friend bool operator==(const Pose&, const Pose&) = default;
    };

    void onDetach() override;
    void onMoved() override;

    b2Body& solid() const;
    void addShapes(std::span<const BodyShape> shapes);
    void applyWeight();
    Pose solvedPose() const;
    void followObject();
    void moveObject();

    Physics& physics_;
    b2Body* solid_ = nullptr;
    Weight weight_;
    Pose sharedPose_;  ///< the solver's pose when body and object last agreed
    size_t shapeCount_ = 0;
    bool movingObject_ = false;
};

/// Null when the object has none.
Body* bodyOf(const DisplayObject& object);

/// Takes an object's body out of the world, with its joints. Harmless when it has none.
void removeBody(const DisplayObject& object);

}  // namespace tw::inline runtime
