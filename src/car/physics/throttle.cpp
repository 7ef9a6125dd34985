#include "car/physics/throttle.h"

#include <algorithm>

#include "frame/math/numbers.h"

namespace tw::car {

void Throttle::setDirection(int direction) {
    if (direction != direction_) reversing_ = true;
    direction_ = direction;
}

void Throttle::setLimits(double maxSpeed, double step) {
    // A level may slow the car down, but the wheels' share of the limit has to stay a number.
    maxSpeed_ = std::max(maxSpeed, 1.0);
    step_ = step;
}

void Throttle::cut() {
    powered_ = false;
    reversing_ = false;
    speed_ = 0;
}

void Throttle::advance() {
    if (powered_ && !reversing_) {
        speed_ = direction_ * std::min(std::abs(speed_) + step_, maxSpeed_);
    } else if (powered_ || speed_ != 0) {
        const Clamped size = clamp2(std::abs(speed_) - step_, 0, maxSpeed_);
        speed_ = (powered_ ? -direction_ : direction_) * size.value;
        if (size.clamped) reversing_ = false;
    }
}

}  // namespace tw::car
