#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "car/equipment/car_equip_manager.h"
#include "car/physics/car_sounds.h"
#include "car/physics/throttle.h"
#include "runtime/display/group.h"
#include "runtime/physics/physics.h"
#include "runtime/time/timers.h"

namespace tw::inline frame {
class GameContext;
}

namespace tw::car {

/// Content units to the metre in every scene that has a car. Set it on the world before making one.
inline constexpr double physicsScale = 60;
/// Divides the scenes' gravity and the cars' impulses.
inline constexpr double RATE = physicsScale / 128;
/// Each scene divides this by `RATE` and by the scale of its cars.
inline constexpr double baseGravity = 4.9;

inline constexpr double bodyAngularDamping = 3;
inline constexpr double wheelAngularDamping = 17.5;

/// A car that runs: a body, a chassis welded to it and sprung wheels, and all that a finger or a level can do to them.
/// A subclass builds those members. The group itself stays on its parent's origin, so that the members' coordinates
/// are those of the physics world; the car is moved by `setPosition(x, y)`. Whatever needs bodies does nothing while
/// there are none.
class Vehicle : public Group {
public:
    using CollisionCallback = std::function<void(const Collision&)>;

    // For the levels to set and read. `resetStatus` clears both.
    bool isDead = false;
    bool isInGoal = false;

    // Members. Body and chassis exist once the car has started.

    Group& getBody() const { return *body_; }
    DisplayObject& getChassis() const { return *chassis_; }
    /// In the document's order.
    std::vector<DisplayObject*> getWheels() const;
    /// "body", "chassis" or "wheel 1", "wheel 2"... in the document's order; empty for anything else.
    std::string partName(const DisplayObject& member) const;
    /// Calls back with the bodies of body, chassis and each wheel.
    void eachSetProperties(const std::function<void(Body&)>& change) const;
    CarEquipMgr& equipsMgr() const;

    /// The height of the whole car, for placing it.
    double bodyH() const { return bodyH_; }
    /// The right edge of the body on the screen.
    double getHeadPos() const { return body_->contentBounds().xMax; }
    /// Kilograms.
    double getMass() const;
    /// Moves the whole car so that the middle of its body lies on that point of its parent.
    void setPosition(double x, double y);

    // Driving.

    /// Once a frame: moves the drive speed on by one step and turns the wheels by it.
    void drive();
    void setPower(bool on) { throttle_.setPower(on); }
    /// -1 for left, 1 for right.
    void setDriveDir(int direction) { throttle_.setDirection(direction); }
    /// Out of control the wheels run free, or flat out during a speed-up, and taps are not taken.
    void setControllable(bool on) { underControl_ = on; }
    /// Turns the wheels for one frame, at `speed / getMaxSpeed()` of their limit.
    void setSpeed(double speed);
    /// The same, in control or not.
    void setAutoSpeed(double speed);
    /// Raises the limits, until it is called with 0.
    void speedUp(double delta);

    int getDriveDir() const { return throttle_.direction(); }
    /// The drive speed, from -160 to 160 unless sped up.
    double getSpeed() const { return throttle_.speed(); }
    double getMaxSpeed() const { return throttle_.maxSpeed(); }

    // Pushes and brakes.

    /// Hops, and turns the car upright over the next 36 frames. This is what a tap does.
    void turn();
    bool isRighting() const { return turnTimer_.isActive(); }
    /// Negative is upwards. The same force throws every car equally fast: about 4.3 units a second for each unit.
    void bounce(double force) { giveLinearInmpulse({0, force}); }
    void giveLinearInmpulse(Vec2 force);
    void setLinearSpeed(Vec2 velocity);
    void setGravityScale(double scale);
    /// The wheels' angular damping.
    void setCarDamping(double damping);
    void resetCarDamping();

    // Contacts of the body and the wheels, sensors' included.

    /// Starts counting contacts, with the car in the air, and adds the callback if there is one.
    void setCollisionListener(CollisionCallback callback = {});
    /// Callbacks run in the order added. One that is removed during a contact still hears that contact.
    void addCollisionCallBack(CollisionCallback callback) { collidedCallBacks_.push_back(std::move(callback)); }
    void clearCollisionCallBack() { collidedCallBacks_.clear(); }
    bool isInTheAir() const { return inTheAir_; }
    int touchCount() const { return touchCount_; }
    void resetTouch() { touchCount_ = 0; }

    // The end of a run, and the next.

    /// Drops power and control, slides to the goal's left edge and calls back once: there, or where it is stuck.
    /// `resetStatus`, `removeAllPhysics` and the context's exit end the slide without the call.
    void stop(const DisplayObject& goal, Callback callback);
    /// Flies apart.
    void broken(int maxLinearVelocity = 10000, int maxAngularVelocity = 720);
    bool isBroken() const { return broken_; }
    /// Whole, upright and at rest where it started.
    void repaired();
    /// Ready for a new run: no callbacks, flags, speed-up, power or drive speed, and under control.
    void resetStatus();
    /// Leaves the world. Its pictures stay.
    void removeAllPhysics();
    /// Enters it again, repaired. Does nothing unless it has left: by `removeAllPhysics`, or with a stopped world.
    void resetAllPhysics();
    bool hasNoPhysics() const { return !chassis_ || !bodyOf(*chassis_); }

protected:
    /// What differs from one kind of car to the next.
    struct Handling {
        double jumpForce = 0;
        double rightingForce = 0;  ///< for each degree of tilt
        double speedUpShare = 0;   ///< of a speed-up's delta, that the highest drive speed gains
        double speedUpStep = 0;
        bool speedUpTakesOver = true;  ///< drives flat out while it is out of control
        JointSpring suspension;
    };

    /// A display object with what its body is made of.
    struct Member {
        Handle<DisplayObject> object;
        std::vector<BodyShape> shapes;
        Vec2 initPosition;
        double initRotation = 0;
    };

    /// The context, and the sounds if there are any, must last as long as the car is driven.
    Vehicle(Parent parent, GameContext& ctx, CarSounds* sounds, const Handling& handling);

    /// Gives the members their bodies and joints, listens for taps, calls back, and then notes where they stand.
    /// The first member is the body, which is a group, the second the chassis, and the others are the wheels.
    void launch(std::vector<Member> members, const Callback& callback);
    /// Turns one wheel for one frame. Wheels count from 0.
    virtual void spinWheel(size_t wheel, Body& body, double speed) = 0;
    /// What the wheels are hung on.
    virtual DisplayObject& axleCarrier() const { return *body_; }
    bool isSpeedUp() const { return speedUp_; }

    GameContext& ctx_;
    std::unique_ptr<CarEquipMgr> equipsMgr_;
    double bodyH_ = 0;

private:
    void onRemove() override;

    Physics& physics() const;
    std::span<const Member> wheels() const;
    Vec2 massCenter() const;
    void addBodies();
    void addJoints();
    void removeJoints();
    void cancelTimers();

    bool onTouch(const TouchEvent& event);
    bool isTouchedAt(Vec2 point) const;
    void pushUpright();
    void onCollision(const Collision& collision);
    /// Answers whether the car is there.
    bool slideTowards(const DisplayObject& goal);

    CarSounds* sounds_;
    Handling handling_;
    Handle<Group> body_;
    Handle<DisplayObject> chassis_;
    std::vector<Member> members_;
    std::vector<Handle<Joint>> joints_;

    Throttle throttle_;
    bool underControl_ = true;
    bool speedUp_ = false;
    bool broken_ = false;
    Timer turnTimer_;
    Timer stopCheckTimer_;

    std::vector<Subscription> contacts_;
    std::vector<CollisionCallback> collidedCallBacks_;
    int touchCount_ = 0;
    bool inTheAir_ = false;
};

}  // namespace tw::car
