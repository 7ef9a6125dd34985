#pragma once

#include <vector>

#include "car/equipment/equipment.h"

namespace tw::car {

/// The equipment of one car.
class CarEquipMgr {
public:
    /// Makes and starts an `Equipment` for each part of `carBody` that is one. They lie in `carBody`'s parent, but in
    /// its coordinates, to be moved into whatever takes its place. Their smoke stays behind in that parent.
    CarEquipMgr(GameContext& ctx, const Group& carBody, const SpeedGauge& speed);

    /// In the order of the parts.
    const std::vector<Handle<Equipment>>& equips() const { return equips_; }

    /// The alarm is the green and the red lights.
    bool hasAlarm() const { return !getAlarm().empty(); }
    std::vector<Handle<Equipment>> getAlarm() const;
    void setAlarm(bool open);

    /// Removes this car's equipment with its particles. Removing the car does so too.
    void removeSelf();

private:
    std::vector<Handle<Equipment>> equips_;
};

}  // namespace tw::car
