#pragma once

#include "car/physics/assembled_car.h"

namespace tw::road {

/// The road game's car: boxy, on soft springs, and driven by a torque on its wheels, so it coasts when it is let go.
class RoadCar final : public car::AssembledCar {
public:
    RoadCar(Parent parent, GameContext& ctx, car::CarGroup& carGroup, Options options);

private:
    std::vector<Member> makeMembers(Group& body) override;
    void spinWheel(size_t wheel, Body& body, double speed) override;
    DisplayObject& axleCarrier() const override { return getChassis(); }

    /// As large as the bricks, about the middle of their lower edge: it keeps the weight low.
    Bounds chassisBox() const;
    std::vector<BodyShape> createBodyShape() const;
    std::vector<BodyShape> createSimpleBodyShape() const;
    std::vector<BodyShape> createChassisShape(Size size) const;
    std::vector<BodyShape> createWheelShape(car::PartView& wheel) const;

    std::vector<double> speedRatios_;  ///< a larger wheel gets more torque
};

}  // namespace tw::road
