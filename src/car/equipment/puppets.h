#pragma once

#include "car/equipment/equipment.h"

namespace tw::roles {
class Role;
}

namespace tw::car {

/// A skeleton that repeats one animation: a driver, a propeller or a light.
class Puppet : public Equipment {
public:
    Puppet(Parent parent, GameContext& ctx, EquipAnimation animation, const PartView& part);

    roles::Role& role() const { return *role_; }

private:
    void onStart() override;
    void onStop() override;

    Handle<roles::Role> role_;
};

/// Ignites and then fires while the car drives to the right.
class ExhaustPipe final : public Puppet {
public:
    ExhaustPipe(Parent parent, GameContext& ctx, EquipAnimation animation, const PartView& part, SpeedGauge speed);

private:
    void onStart() override;
    void onStop() override;
};

}  // namespace tw::car
