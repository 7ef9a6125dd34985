#pragma once

#include <memory>
#include <span>
#include <vector>

#include "runtime/physics/body.h"
#include "runtime/physics/collision.h"
#include "runtime/physics/joint.h"

class b2World;
struct b2JointDef;

namespace tw::inline runtime {

class ContactQueue;

struct RayHit {
    DisplayObject* object = nullptr;
    int element = 0;  ///< the shape's number in its body, from 1
    Vec2 point;
    Vec2 normal;
    double fraction = 0;  ///< of the way along the ray
};

/// The one rigid-body world. It knows each object only by its own x, y and rotation, so cameras move groups freely.
/// It stands still until `start`; bodies can be added at any time.
class Physics {
public:
    static constexpr Vec2 defaultGravity{0, 9.8};

    explicit Physics(const ErrorBarrier& barrier);
    ~Physics();

    /// Every contact of the world that begins or ends, after the two objects' own listeners (`collisionsOf`).
    CollisionListeners collision;
    /// Every solid contact that the step was about to solve, and then has solved.
    CollisionListeners preCollision;
    CollisionListeners postCollision;

    /// Also resumes.
    void start() { running_ = true; }
    void pause() { running_ = false; }
    /// Discards the world: every body, joint and unreported contact goes, and gravity is the default again.
    void stop();
    bool isRunning() const { return running_; }

    /// Metres a second squared.
    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 gravity);
    /// Content units to the metre, 30 at first. Set it before making bodies.
    double scale() const { return units_.perMetre; }
    void setScale(double unitsPerMetre);
    double toMetres(double contentUnits) const { return contentUnits / scale(); }

    /// Gives an object a body in place of any that it has. A degenerate shape is dropped and the others keep their
    /// numbers. Throws when the object's position is not finite.
    Body& addBody(DisplayObject& object, BodyType type, std::span<const BodyShape> shapes);
    Body& addBody(DisplayObject& object, BodyType type, const BodyShape& shape = {});

    // Joined bodies do not collide. These throw when an object has no body, both are the same, or the options
    // are impossible: an axis or ratio of 0, reversed limits, a number that is not finite.
    Handle<Joint> addJoint(DisplayObject& a, DisplayObject& b, const DistanceJointOptions& options);
    Handle<MotorJoint> addJoint(DisplayObject& a, DisplayObject& b, const PivotJointOptions& options);
    Handle<MotorJoint> addJoint(DisplayObject& a, DisplayObject& b, const PistonJointOptions& options);
    Handle<Joint> addJoint(DisplayObject& a, DisplayObject& b, const PulleyJointOptions& options);
    Handle<MotorJoint> addJoint(DisplayObject& a, DisplayObject& b, const WheelJointOptions& options);
    Handle<Joint> addJoint(DisplayObject& a, DisplayObject& b, const WeldJointOptions& options);
    Handle<Joint> addJoint(DisplayObject& a, DisplayObject& b, const FrictionJointOptions& options);
    Handle<TouchJoint> addJoint(DisplayObject& object, const TouchJointOptions& options);
    /// Harmless when the joint has gone already.
    void removeJoint(const Handle<Joint>& joint);

    /// The objects that have a shape whose box meets the region, each once.
    std::vector<DisplayObject*> queryRegion(const Bounds& region) const;
    /// Every shape that the ray enters, the nearest first.
    std::vector<RayHit> rayCast(Vec2 from, Vec2 to) const;

    size_t bodyCount() const { return bodies().size(); }
    size_t jointCount() const { return joints_.size(); }

    /// While running: advances the world by one game step, moves the objects, then reports the contacts.
    void step();

private:
    friend class Body;

    std::vector<Body*> bodies() const;
    void makeWorld();
    void reportContacts();

    static b2Body* solidOf(const DisplayObject& object);
    b2Vec2 jointPoint(Vec2 point) const;
    template <typename Kind>
    Handle<Kind> makeJoint(const b2JointDef& definition);
    Handle<MotorJoint> makeMotorJoint(const b2JointDef& definition, const JointMotor& motor);

    const ErrorBarrier& barrier_;
    PhysicsUnits units_;
    Vec2 gravity_ = defaultGravity;
    bool running_ = false;
    std::unique_ptr<ContactQueue> contacts_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;  ///< shapeless; the fixed end of touch joints
    std::vector<std::unique_ptr<Joint>> joints_;
};

}  // namespace tw::inline runtime
