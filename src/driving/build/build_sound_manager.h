#pragma once

#include "driving/vehicle_sound_manager.h"

namespace tw::driving {

/// The sounds of a build level, which are loaded for as long as it exists.
class BuildSoundManager final : public VehicleSoundManager {
public:
    explicit BuildSoundManager(App& app) : VehicleSoundManager(app, "build") { init(); }
    ~BuildSoundManager() override { destroy(); }

    void carMove() override;
    /// Sets the pitch, in truth.
    void setCarEngineVolume(double effort) override;
    void carMoveStop() override;
    void carTouch() override { play("build_jump"); }

    void fail() const { play("build_fail"); }
    void finish() const { play("build_finish"); }

    void blockPick() const { play("build_hit_block"); }
    void blockPlace() const { play("build_place_block"); }
    void blockVanish() const { play("build_block_vanish"); }

private:
    std::vector<int> engineChannels() const;
};

}  // namespace tw::driving
