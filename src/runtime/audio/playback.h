#pragma once

#include <memory>
#include <optional>

#include "runtime/audio/audio.h"
#include "runtime/audio/sound_device.h"

namespace tw::inline runtime {

/// One play of one sound, kept on the game's clock. With a device it has a voice, which then says when it is over.
class Playback {
public:
    /// Held until `setSuspended(false)`.
    Playback(SharedSound sound, PlayOptions options, const SoundDevice* device);

    const Sound& sound() const { return *sound_; }
    double volume() const { return volume_; }
    double pitch() const { return pitch_; }
    bool isPaused() const { return paused_; }
    bool isOver() const { return completed_ || (timeLeft_ && *timeLeft_ <= 0ms); }

    void setPaused(bool paused);
    void setSuspended(bool suspended);
    void setPitch(double pitch);
    void seek(Milliseconds position);
    void fade(Milliseconds time, double volume);
    void fadeOut(Milliseconds time);
    /// Goes on in silence.
    void dropVoice() { voice_.reset(); }

    /// One game step.
    void advance();
    /// Falls silent and calls the completion.
    void finish(int channel);

private:
    struct Fade {
        double target = 0;
        Milliseconds timeLeft{0};
    };

    void setVolume(double volume);
    void advanceFade();
    bool advancePosition();
    void updateRunning();

    SharedSound sound_;
    std::optional<Voice> voice_;
    std::function<void(const SoundCompletion&)> onComplete_;
    Milliseconds position_{0};
    int loopsLeft_;
    std::optional<Milliseconds> timeLeft_;  ///< until it is cut off
    std::optional<Fade> fade_;
    double volume_ = 0;
    double pitch_ = 1;
    bool paused_ = false;
    bool suspended_ = true;
    bool fadingOut_ = false;
    bool completed_ = false;
};

}  // namespace tw::inline runtime
