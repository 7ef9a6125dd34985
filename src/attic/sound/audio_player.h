#pragma once

#include <optional>
#include <string>

#include "frame/app.h"

namespace tw::attic {

/// Plays one sound for only as long as it is asked to, like a motor under a finger, and loops its middle stretch.
class AudioPlayer {
public:
    /// How long one `play` keeps it going.
    static constexpr Milliseconds limit = 150ms;

    /// Throws unless the sound list has the sound loaded.
    AudioPlayer(App& app, std::string id);
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    /// To be called again and again. When the calls stop the sound pauses, and the next one resumes it.
    void play();
    /// Moves the volume a fifth of the way to `speed`, which runs from 0 to 1.
    void setSpeed(double speed);
    void stop();

    bool isPlaying() const { return isPlaying_; }

private:
    bool holdsChannel() const { return soundController_ && soundController_->isPlaying(); }
    void enterFrame();

    App& app_;
    std::string id_;
    Milliseconds duration_;  ///< of one pass
    Milliseconds seekTime_;  ///< where every pass but the first starts
    Milliseconds limitTimer_ = limit;
    Milliseconds timePast_{0};
    bool isPlaying_ = false;
    std::optional<SoundController> soundController_;
    Subscription frames_;
};

}  // namespace tw::attic
