#pragma once

#include <optional>

#include "frame/app.h"
#include "frame/sound/sound_manager.h"

namespace tw::attic {

/// The sounds of a cutting game.
class GameSoundManager : public SoundManager {
public:
    using SoundManager::SoundManager;

    /// Plays the music once.
    SoundController startBg() { return bg_.emplace(play("bg")); }
    void stopBg() const {
        if (bg_) bg_->stop();
    }

    /// The rustle of paper, until the caller stops it.
    SoundController cut() const { return app().sounds.play("paging", {.loops = PlayOptions::endless}); }

private:
    std::optional<SoundController> bg_;
};

}  // namespace tw::attic
