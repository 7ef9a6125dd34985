#pragma once

#include <functional>

#include "car/parts/equipment_table.h"
#include "runtime/display/group.h"

namespace tw::inline frame {
class GameContext;
}

namespace tw::car {

class PartView;

/// A car's signed drive speed. Empty for a car whose equipment never rests.
using SpeedGauge = std::function<double()>;

/// The moving version of one sticker or light. Its origin is the part's.
class Equipment : public Group {
public:
    EquipAnimation animation() const { return animation_; }
    std::string_view name() const { return nameOf(animation_); }
    bool isAlarm() const { return animation_ == EquipAnimation::LightGreen || animation_ == EquipAnimation::LightRed; }

    // Both act only on a change.
    void startPlay();
    void stopPlay();
    bool isPlaying() const { return playing_; }

protected:
    /// The drive speed from which pipes fire and stacks smoke.
    static constexpr double workingSpeed = 50;

    /// Takes the part's position and scale, but is never upside down.
    Equipment(Parent parent, EquipAnimation animation, const PartView& part);

    virtual void onStart() = 0;
    virtual void onStop() = 0;

private:
    EquipAnimation animation_;
    bool playing_ = false;
};

}  // namespace tw::car
