/*
 * Keeps the position, loops, fade and time limit of one playing sound, and passes changes on to a
 * device voice if it has one. advance() runs once a step: the fade first, then, unless paused, the
 * clocks and the voice. A voice tells by feed() whether the sound has run out; without one the
 * position decides, so a silent playback ends as well. finish() reports the result.
 */
#include "runtime/audio/playback.h"

#include <algorithm>
#include <cmath>

namespace tw::inline runtime {

namespace {

constexpr double lowestPitch = 1.0 / 16;
constexpr double highestPitch = 8;
/// Keeps thirty steps from falling a rounding error short of 500 ms.
constexpr Milliseconds slack{1e-6};

}  // namespace

Playback::Playback(SharedSound sound, PlayOptions options, const SoundDevice* device)
    : sound_(std::move(sound)),
      onComplete_(std::move(options.onComplete)),
      loopsLeft_(options.loops),
      timeLeft_(options.duration) {
    if (device) voice_.emplace(*device, *sound_, loopsLeft_);
    // Starts from silence so that a fade-in has somewhere to climb from. With no fade-in, the next
    // line jumps straight to the volume asked for.
    setVolume(0);
    fade(options.fadein, options.volume);
}

void Playback::setPaused(bool paused) {
    paused_ = paused;
    updateRunning();
}

void Playback::setSuspended(bool suspended) {
    suspended_ = suspended;
    updateRunning();
}

void Playback::updateRunning() {
    if (voice_) voice_->setRunning(!paused_ && !suspended_);
}

void Playback::setPitch(double pitch) {
    // std::clamp would let NaN through, and it would then spread to position_.
    if (std::isnan(pitch)) return;
    pitch_ = std::clamp(pitch, lowestPitch, highestPitch);
    if (voice_) voice_->setPitch(pitch_);
}

void Playback::setVolume(double volume) {
    volume_ = volume;
    if (voice_) voice_->setGain(volume_);
}

void Playback::seek(Milliseconds position) {
    position_ = position > 0ms ? std::min(position, sound_->duration()) : 0ms;
    // The voice counts in frames: 1500 ms at a rate of 44100 is frame 66150.
    if (voice_) voice_->seek(std::llround(Seconds(position_).count() * sound_->format().rate), loopsLeft_);
}

void Playback::fade(Milliseconds time, double volume) {
    if (fadingOut_) return;
    fade_ = Fade{.target = volume > 0 ? std::min(volume, 1.0) : 0, .timeLeft = time};
    if (time <= 0ms) advanceFade();
}

void Playback::fadeOut(Milliseconds time) {
    // Asked again with the same time, the running fade-out has no more than that left and is kept;
    // a shorter time replaces it.
    if (fadingOut_ && fade_ && fade_->timeLeft <= time) return;
    fade_ = Fade{.target = 0, .timeLeft = time};
    fadingOut_ = true;
}

void Playback::advance() {
    advanceFade();
    // Fades go on during a pause, but the time limit, the position and the voice's feed stand
    // still.
    if (paused_) return;
    if (timeLeft_) *timeLeft_ -= stepTime + slack;
    const bool timeRemains = advancePosition();
    completed_ = voice_ ? !voice_->feed() : !timeRemains;
}

void Playback::advanceFade() {
    if (!fade_) return;
    if (fade_->timeLeft > stepTime + slack) {
        // Taking one step's share of the time left makes a straight line: from 0 to 1 in four
        // steps, the shares 1/4, 1/3 and 1/2 give 0.25, 0.5 and 0.75, and the last step sets the
        // target.
        setVolume(std::lerp(volume_, fade_->target, stepTime / fade_->timeLeft));
        fade_->timeLeft -= stepTime;
        return;
    }
    setVolume(fade_->target);
    fade_.reset();
    if (fadingOut_) timeLeft_ = 0ms;
}

bool Playback::advancePosition() {
    const Milliseconds length = sound_->duration();
    position_ += stepTime * pitch_;
    // A loop, as a short sound at a high pitch may pass its end more than once in a step.
    for (; position_ + slack >= length; position_ -= length) {
        if (loopsLeft_ == 0) return false;
        // A negative count is never used up, which makes `endless` work. A count of 2 gives three
        // passes in all.
        if (loopsLeft_ > 0) --loopsLeft_;
    }
    return true;
}

void Playback::finish(int channel) {
    // The voice goes first, so this sound is already silent when the callback starts another.
    dropVoice();
    if (onComplete_) onComplete_({.channel = channel, .completed = completed_});
}

}  // namespace tw::inline runtime
