#pragma once

#include "car/physics/car_sounds.h"
#include "driving/driving_context.h"
#include "frame/sound/sound_manager.h"

namespace tw::car {
class CarEquipMgr;
}

namespace tw::driving {

/// The sounds of a game with a car in it. The horn and the sirens are those of its own group.
class VehicleSoundManager : public GroupSoundManager, public car::CarSounds, public RunSounds {
public:
    VehicleSoundManager(App& app, const std::string& group);

    /// Calls back when the sound has ended, or is stopped.
    void horn(Callback onComplete = {}) const;
    /// The sirens of the lights that the car has.
    void light(const car::CarEquipMgr& equipment, bool on) const;

private:
    std::string horn_;
    std::string greenSiren_;
    std::string redSiren_;
};

}  // namespace tw::driving
