#pragma once

#include <optional>
#include <string>

#include "frame/sound/sound_list.h"

namespace tw::inline frame {

class App;

/// The everyday sounds of a scene, and the common music, which plays on from scene to scene.
class SoundManager {
public:
    explicit SoundManager(App& app) : app_(app) {}
    virtual ~SoundManager() = default;

    /// Load and unload the sounds that only this kind of manager plays.
    virtual void init() {}
    virtual void destroy() {}

    void tap() const { play("touch"); }
    void flip() const { play("paging"); }

    /// Does nothing while the music is off or playing. Answers the playback that this manager started, if it has.
    std::optional<SoundController> startCommonBg();
    /// Lower the music and bring it back. Neither touches music that is switched off.
    void fadeCommonBg() const;
    void restoreCommonBg() const;
    void stopCommonBg() const;
    void stopAll() const;

protected:
    App& app() const { return app_; }
    SoundController play(std::string_view id) const;

private:
    void fadeCommonBgTo(double volume) const;

    App& app_;
    std::optional<SoundController> commonBg_;
};

/// A manager with a group of dynamic sounds, which can be played from `init` until `destroy`.
class GroupSoundManager : public SoundManager {
public:
    GroupSoundManager(App& app, std::string group) : SoundManager(app), group_(std::move(group)) {}

    void init() override;
    void destroy() override;

private:
    std::string group_;
};

/// The car editor's.
class CutSoundManager : public GroupSoundManager {
public:
    explicit CutSoundManager(App& app) : GroupSoundManager(app, "cut") {}

    SoundController blockColor() const { return play("cut_hit_color"); }
    SoundController wheelSizeSelect() const { return play("cut_hit_color"); }
    SoundController blockCategory() const { return play("cut_hit_block_catagory"); }
    SoundController blockPick() const { return play("cut_hit_block"); }
    SoundController blockPlace() const { return play("cut_place_block"); }
    SoundController blockPlaceOk() const { return play("cut_place_block_ok"); }
    SoundController blockPlaceAllOk() const { return play("cut_place_block_all_ok"); }
    SoundController blockVanish1() const { return play("cut_block_vanish1"); }
    SoundController blockVanish2() const { return play("cut_block_vanish2"); }
    SoundController selectBarSwitchUp() const { return play("cut_block_group_up"); }
    SoundController selectBarSwitchDown() const { return play("cut_block_group_down"); }
};

/// That of both galleries.
class GallerySoundManager : public GroupSoundManager {
public:
    explicit GallerySoundManager(App& app) : GroupSoundManager(app, "gallery") {}

    SoundController camera() const { return play("gallery_camera"); }
    SoundController deleteCar() const { return play("gallery_delete"); }
};

}  // namespace tw::inline frame
