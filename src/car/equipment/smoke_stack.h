#pragma once

#include "car/equipment/equipment.h"

namespace tw::inline runtime {
class Emitter;
}

namespace tw::car {

/// A sticker that blows smoke or bubbles out of its mouth while the car drives, either way.
class SmokeStack final : public Equipment {
public:
    /// The particles are left in the group that it is made in.
    SmokeStack(Parent parent, GameContext& ctx, EquipAnimation animation, const PartView& part, SpeedGauge speed);

    const Emitter& emitter() const { return *emitter_; }

private:
    void onStart() override;
    void onStop() override;

    Handle<Emitter> emitter_;
};

}  // namespace tw::car
