/*
 * Builds a car out of a body, an invisible chassis and its wheels, and turns the wheels by setting
 * their angular velocity. `makeMembers` works out one spin limit for each wheel, in the order of
 * `wheelViews_`, and `spinWheel` looks them up by that index.
 */
#include "car/physics/car.h"

#include "car/views/part_view.h"
#include "frame/game_context.h"

namespace tw::car {

namespace {

constexpr Size smallestChassis{32, 100};
constexpr Size wheellessChassis{32, 200};

}  // namespace

Car::Car(Parent parent, GameContext& ctx, CarGroup& carGroup, Options options)
    : AssembledCar(parent, ctx, carGroup, std::move(options),
                   {.jumpForce = 260,
                    .rightingForce = 1.5,
                    .speedUpShare = 0.4,
                    .speedUpStep = 40,
                    .suspension = {.frequency = 30, .dampingRatio = 0.1}}) {}

// Spans the wheels from side to side and is centred on the lowest axle, y growing downwards.
// Wheels 50 across at (-60, 40) and (60, 44) give a box 170 wide and 100 high around (0, 44).
// Without wheels it is a fixed box around the middle of the parts.
Bounds Car::chassisBox() const {
    if (wheelViews_.empty()) return Bounds::around(parts_->position(), wheellessChassis);
    Bounds span = boxInParent(*wheelViews_.front());
    double lowestAxle = wheelViews_.front()->y();
    double height = smallestChassis.height;
    for (const auto& wheel : wheelViews_) {
        const Bounds box = boxInParent(*wheel);
        span = span.united(box);
        lowestAxle = std::max(lowestAxle, wheel->y());
        height = std::max(height, box.height());
    }
    return Bounds::around({span.center().x, lowestAxle}, {std::max(span.width(), smallestChassis.width), height});
}

std::vector<Vehicle::Member> Car::makeMembers(Group& body) {
    const Bounds chassis = chassisBox();
    std::vector<Member> members{
        {body, options_.simpleBody ? createSimpleBodyShape(*parts_, chassis, filters_.body)
                                   : createBodyShape(ctx_.app, *parts_, wheelViews_, chassis, filters_.body)},
        {addInvisibleRect(*this, chassis), createChassisShape(filters_.body)}};
    for (const auto& wheel : wheelViews_) {
        members.push_back({wheel, createWheelShape(wheelRadius(*wheel), filters_.wheel)});
        // Must stay in step with the wheels' order, as `spinWheel` has only the index to go by.
        wheelLimits_.push_back(wheelLimits(wheelRadius(*wheel)));
    }
    return members;
}

void Car::spinWheel(size_t wheel, Body& body, double speed) {
    const WheelLimits& limits = wheelLimits_[wheel];
    // The speed counts as a share of the maximum, so half of it gives half the wheel's limit, and
    // a negative one turns it backwards.
    body.setAngularVelocity(speed / getMaxSpeed() * (isSpeedUp() ? limits.spedUp : limits.normal));
}

}  // namespace tw::car
