#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/audio/sound.h"
#include "runtime/base/error.h"
#include "runtime/base/made_aside.h"
#include "runtime/base/result.h"
#include "runtime/base/units.h"
#include "runtime/io/files.h"

namespace tw::inline runtime {

class Playback;
class SoundDevice;

/// The end of one playback.
struct SoundCompletion {
    int channel = 0;
    /// False when it was stopped, faded out, replaced or cut at its `duration`.
    bool completed = false;
};

struct PlayOptions {
    static constexpr int endless = -1;

    /// 0 takes the first free channel that is not reserved. A named channel loses what it was playing.
    int channel = 0;
    double volume = 1;
    /// Repeats after the first pass, or `endless`.
    int loops = 0;
    /// Stops after this long, whatever is left.
    std::optional<Milliseconds> duration;
    Milliseconds fadein{0};
    /// Called once: from `Audio::step` when time ends the playback, otherwise from the call that ends it.
    std::function<void(const SoundCompletion&)> onComplete;
};

/// Numbered channels that play one sound each. Channels count from 1, and any other number is an idle channel that
/// ignores every call. Volumes run from 0 to 1.
class Audio {
public:
    enum class Output {
        Device,    ///< the sound card, or `Silent` when there is none
        Loopback,  ///< mixed into memory, for `takeRendered`
        Silent,    ///< nothing is mixed, but playbacks last as long as ever on the game's clock
    };

    static constexpr int channelCount = 32;
    /// Frames a second of the loopback mix.
    static constexpr int loopbackRate = 44100;

    /// The sound card is opened on a thread of its own, as it takes some milliseconds that the first frame need not
    /// wait for; the first call that needs it waits for it.
    Audio(const Files& files, Output output);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    /// Calls no completion.
    ~Audio();

    /// What is really in use.
    Output output() {
        settleDevice();
        return output_;
    }

    /// Decodes the whole file now.
    Result<SharedSound> loadSound(const FilePath& file) const;
    /// The same, but only the file is read now: it is decoded on a thread of its own until it is taken.
    std::unique_ptr<MadeAside<Result<SharedSound>>> loadSoundAside(const FilePath& file) const;
    /// Decodes the file while it plays. Every play starts at its beginning.
    Result<SharedSound> loadStream(const FilePath& file) const;

    /// Starts at the options' volume and at pitch 1. Answers the channel, or 0 (and never completes) when it got none.
    int play(const SharedSound& sound, PlayOptions options = {});
    void stop(int channel);
    void stopAll();
    void pause(int channel);
    void resume(int channel);
    void seek(int channel, Milliseconds position);
    void rewind(int channel) { seek(channel, 0ms); }

    /// Keeps playing, even at volume 0.
    void fade(int channel, Milliseconds time, double volume);
    /// Stops at the end. Nothing but an earlier stop changes a fade-out, so it may be asked for every frame.
    void fadeOut(int channel, Milliseconds time);
    /// Ends a fade.
    void setVolume(int channel, double volume);
    double volume(int channel) const;
    void setMasterVolume(double volume);
    double masterVolume() const { return masterVolume_; }
    /// 2 is an octave up, and twice as fast.
    void setPitch(int channel, double pitch);
    double pitch(int channel) const;

    /// Playing or paused.
    bool isActive(int channel) const { return playbackOn(channel) != nullptr; }
    bool isPaused(int channel) const;
    bool isPlaying(int channel) const { return isActive(channel) && !isPaused(channel); }
    /// Null when the channel is idle.
    const Sound* soundOn(int channel) const;

    /// Channels 1 to `count` are from now on used only where a play names them.
    void reserveChannels(int count);
    /// 0 when every unreserved channel is active.
    int findFreeChannel() const;

    /// Once a game step: moves fades on, feeds the sound card and delivers completions.
    void step(const ErrorBarrier& barrier);
    /// Holds every channel while the application is in the background.
    void suspend();
    void resume();

    /// The mono loopback mix of the steps since the last call.
    std::vector<float> takeRendered();

private:
    /// Takes the sound card once it is open, waiting for it.
    void settleDevice();
    Playback* playbackOn(int channel) const;
    void setSuspended(bool suspended);
    void fallSilent();
    void renderStep();

    const Files& files_;
    std::unique_ptr<SoundDevice> device_;                               ///< null when silent
    std::unique_ptr<MadeAside<std::unique_ptr<SoundDevice>>> opening_;  ///< until the device is taken
    Output output_;
    std::vector<std::unique_ptr<Playback>> channels_;
    std::vector<float> rendered_;
    double masterVolume_ = 1;
    int reserved_ = 0;
    bool suspended_ = false;
};

}  // namespace tw::inline runtime
