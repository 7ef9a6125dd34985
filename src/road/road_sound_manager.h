#pragma once

#include "driving/vehicle_sound_manager.h"

namespace tw::road {

/// The road has music and noises of its own, so its car is silent but for the horn and the sirens. The game unloads
/// the sounds when it exits.
class RoadSoundManager final : public driving::VehicleSoundManager {
public:
    explicit RoadSoundManager(App& app) : VehicleSoundManager(app, "car") {}

    void carMove() override {}
    void setCarEngineVolume(double) override {}
    void carMoveStop() override {}
    void carTouch() override {}
};

}  // namespace tw::road
