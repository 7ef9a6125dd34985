/*
 * Keeps a sound going while `play` is repeated: each call refills a countdown that the frame
 * handler runs down, pausing the sound when it is spent. The same handler times the current pass
 * and seeks back when it is over. `stop` drops the controller, so the next `play` starts afresh
 * instead of resuming.
 */
#include "attic/sound/audio_player.h"

namespace tw::attic {

AudioPlayer::AudioPlayer(App& app, std::string id) : app_(app), id_(std::move(id)) {
    constexpr Milliseconds attack = 200ms;
    const SoundRegistry::Record* sound = app.sounds.findSound(id_);
    require(sound && sound->handle, "the sound {} is not loaded", id_);
    const Milliseconds length = sound->handle->duration();
    // A sound of 4 s first plays for 3 s, then jumps back to 200 ms; one no longer than the attack
    // jumps back to 0.
    duration_ = 0.75 * length;
    seekTime_ = length > attack ? attack : 0ms;
    frames_ = app.engine.enterFrame.add([this] { enterFrame(); });
}

void AudioPlayer::play() {
    limitTimer_ = limit;
    if (!holdsChannel()) {
        soundController_ = app_.sounds.play(id_);
        timePast_ = 0ms;
    } else if (!isPlaying_) {
        soundController_->resume();
    }
    isPlaying_ = true;
}

void AudioPlayer::setSpeed(double speed) {
    if (!holdsChannel()) return;
    Audio& audio = app_.engine.audio;
    const int channel = soundController_->channel;
    // From a volume of 0.5, a speed of 1 gives 0.6, so repeated calls glide toward it.
    audio.setVolume(channel, std::lerp(audio.volume(channel), speed, 0.2));
}

void AudioPlayer::stop() {
    app_.sounds.stop(id_);
    isPlaying_ = false;
    soundController_.reset();
}

void AudioPlayer::enterFrame() {
    if (!isPlaying_) return;
    limitTimer_ -= stepTime;
    if (limitTimer_ <= runtime::Clock::tolerance) {
        isPlaying_ = false;
        soundController_->pause();
        return;
    }
    timePast_ += stepTime;
    if (timePast_ >= duration_ && holdsChannel()) {
        timePast_ = 0ms;
        app_.engine.audio.seek(soundController_->channel, seekTime_);
    }
}

}  // namespace tw::attic
