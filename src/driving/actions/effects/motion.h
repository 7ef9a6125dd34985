#pragma once

#include "driving/driving_context.h"
#include "runtime/physics/joint.h"

namespace tw::driving {

/// Holds a level object on an unseen anchor, by a joint that may have a motor. Dropping it lets go, and whatever it
/// had scheduled is skipped.
class Motion : public Tracked {
public:
    virtual ~Motion();

    bool moves(const DisplayObject& object) const { return target_ == &object; }
    /// At every execution: lets the object move. Nothing happens once it or its body has gone.
    void start();

protected:
    /// A hinge at `point`, or with an axis a slide. The target must have a body.
    Motion(DrivingContext& ctx, DisplayObject& target, Vec2 point, std::optional<Vec2> axis = {});

    virtual void startMotor() {}

    // Both are there as long as the joint is.
    MotorJoint& joint() const { return *joint_; }
    DisplayObject& target() const { return *target_; }
    bool isJoined() const { return joint_.get() != nullptr; }
    /// Skipped when the joint has gone by then.
    void after(Milliseconds delay, Callback callback);

    DrivingContext& ctx_;

private:
    Handle<DisplayObject> target_;
    Handle<DisplayObject> anchor_;
    Handle<MotorJoint> joint_;
};

/// Turns for ever about its origin.
class Spinner final : public Motion {
public:
    Spinner(DrivingContext& ctx, DisplayObject& target, double speed);

private:
    void startMotor() override;

    double speed_;
};

/// Hangs on a free hinge near its left end, or its right when mirrored.
class RevolvingStick final : public Motion {
public:
    RevolvingStick(DrivingContext& ctx, DisplayObject& target);
};

/// Balances on its centre of mass, after a short push.
class Seesaw final : public Motion {
public:
    /// `balance` is the side of the push, from -1 to 1.
    Seesaw(DrivingContext& ctx, DisplayObject& target, double balance);

private:
    void startMotor() override;

    double balance_;
};

/// How far a to-and-fro goes to either side.
struct Travel {
    double speed = 0;
    double lower = 0;  ///< left, up or anticlockwise; not negative
    double upper = 0;
};

/// Goes to and fro, and lingers at each end.
class Shuttle : public Motion {
protected:
    struct Timing {
        Milliseconds creep;    ///< at an end, hardly moving
        Milliseconds getaway;  ///< after that, at full speed, before it can turn again
    };

    /// `speed` is the motor's, with the sign of the first leg.
    Shuttle(DrivingContext& ctx, DisplayObject& target, Vec2 point, std::optional<Vec2> axis, double speed,
            Timing timing);

    /// Whether it has come to the end that lies this way: -1 for the lower one, 1 for the upper.
    virtual bool hasReachedEnd(int heading) const = 0;
    /// Makes it turn wherever it is, unless it has only just done so.
    void block() { blocked_ = true; }

private:
    void startMotor() override;
    void enterFrame();
    void turnRound();

    double speed_;
    Timing timing_;
    bool armed_ = true;
    bool blocked_ = false;
};

/// Slides between two bounds about its start, and turns early at a fixed block.
class Slider final : public Shuttle {
public:
    /// `axis` is (1, 0) or (0, 1). The bounds are in design units.
    Slider(DrivingContext& ctx, DisplayObject& target, Vec2 axis, Travel travel);

private:
    bool hasReachedEnd(int heading) const override;

    Vec2 axis_;
    Vec2 start_;
    Travel travel_;
};

/// Swings from near its top, between two angles.
class Pendulum final : public Shuttle {
public:
    Pendulum(DrivingContext& ctx, DisplayObject& target, Travel travel);

private:
    bool hasReachedEnd(int heading) const override;

    Travel travel_;
};

}  // namespace tw::driving
