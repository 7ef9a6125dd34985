#pragma once

#include "car/physics/assembled_car.h"

namespace tw::car {

/// The child's car in a physics world: its body picture, shaped like its parts, on its own wheels.
///
///     Car& car = ground.add<Car>(ctx, parts, Car::Options{.folder = folder, .imageWH = document.imageWH});
///     if (const Status started = car.start([&] { car.setPosition(x, y); }); !started) ...
///
/// `car.touch.clear()` after the start makes one that ignores taps.
class Car final : public AssembledCar {
public:
    Car(Parent parent, GameContext& ctx, CarGroup& carGroup, Options options);

private:
    std::vector<Member> makeMembers(Group& body) override;
    void spinWheel(size_t wheel, Body& body, double speed) override;

    Bounds chassisBox() const;

    std::vector<WheelLimits> wheelLimits_;
};

}  // namespace tw::car
