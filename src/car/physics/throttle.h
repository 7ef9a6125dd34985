#pragma once

namespace tw::car {

/// The drive speed, which follows the power and the direction by one step a frame. It is a setting, not a velocity:
/// at `maxSpeed` the wheels turn as fast as they can.
class Throttle {
public:
    static constexpr double normalMaxSpeed = 160;
    static constexpr double normalStep = 10;

    /// Positive to the right.
    double speed() const { return speed_; }
    double maxSpeed() const { return maxSpeed_; }
    int direction() const { return direction_; }
    bool isPowered() const { return powered_; }

    void setPower(bool on) { powered_ = on; }
    /// -1 or 1. A change first runs the speed down to 0.
    void setDirection(int direction);
    void setLimits(double maxSpeed, double step);
    /// Drops the power and the speed at once.
    void cut();

    void advance();

private:
    double speed_ = 0;
    double maxSpeed_ = normalMaxSpeed;
    double step_ = normalStep;
    int direction_ = -1;
    bool reversing_ = false;
    bool powered_ = false;
};

}  // namespace tw::car
