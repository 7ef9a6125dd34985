/*
 * Runs numbered channels, each owning at most one Playback, over a sound device that may be
 * missing. play() fills a channel, step() moves the playbacks on and stops those that are over,
 * and a completion is delivered when a playback leaves its channel. The device opens on another
 * thread, and settleDevice() takes it over before anything uses it. If there is none, or it goes
 * away, the playbacks run on without voices, by the clock alone.
 */
#include "runtime/audio/audio.h"

#include <algorithm>
#include <utility>

#include "runtime/audio/playback.h"
#include "runtime/audio/sound_device.h"
#include "runtime/base/console.h"

namespace tw::inline runtime {

namespace {

// Bounds the file as it is stored, at 33554432 bytes, and not the decoded sound, which can be far
// larger.
constexpr uint64_t maxFileBytes = 32 << 20;

std::unique_ptr<SoundDevice> openDevice(Audio::Output output) {
    auto device =
        output == Audio::Output::Device ? SoundDevice::openDefault() : SoundDevice::openLoopback(Audio::loopbackRate);
    if (!device) printLine("No sound card was found, so the game is silent.");
    return device;
}

/// Touches nothing but its arguments, and so may run on any thread.
template <typename Maker>
Result<SharedSound> soundOf(Result<std::string> bytes, const std::string& name, Maker make) {
    if (!bytes) return bytes.error();
    auto sound = make(std::move(*bytes));
    if (!sound) return failure("\"{}\" is {}", name, sound.error().reason);
    return sound;
}

template <typename Maker>
Result<SharedSound> load(const Files& files, const FilePath& file, Maker maker) {
    return soundOf(files.read(file, maxFileBytes), file.name, maker);
}

bool isChannel(int channel) {
    return channel >= 1 && channel <= Audio::channelCount;
}

}  // namespace

Audio::Audio(const Files& files, Output output) : files_(files), output_(output), channels_(channelCount) {
    // The loopback mixes for tests, which expect it at once.
    if (output == Output::Device) {
        opening_ = std::make_unique<MadeAside<std::unique_ptr<SoundDevice>>>([] { return openDevice(Output::Device); });
    } else if (output == Output::Loopback) {
        device_ = openDevice(output);
        if (!device_) output_ = Output::Silent;
    }
}

void Audio::settleDevice() {
    // Waits at most once: with opening_ empty, later calls return here.
    if (!opening_) return;
    device_ = opening_->take();
    opening_.reset();
    if (!device_) output_ = Output::Silent;
}

// Members are destroyed in reverse order, so channels_ and their voices go before the device that
// the voices were made with. It is defined here because the header only declares Playback and
// SoundDevice.
Audio::~Audio() = default;

Result<SharedSound> Audio::loadSound(const FilePath& file) const {
    return load(files_, file, Sound::decode);
}

std::unique_ptr<MadeAside<Result<SharedSound>>> Audio::loadSoundAside(const FilePath& file) const {
    // Files are read on the game's thread alone; the thread gets the bytes and hands back the decoded sound.
    return std::make_unique<MadeAside<Result<SharedSound>>>(
        [bytes = files_.read(file, maxFileBytes), name = file.name]() mutable {
            return soundOf(std::move(bytes), name, Sound::decode);
        });
}

Result<SharedSound> Audio::loadStream(const FilePath& file) const {
    return load(files_, file, Sound::stream);
}

Playback* Audio::playbackOn(int channel) const {
    // Holds the range check for the callers, which need only test for null. Channel 32 is
    // channels_[31], while 0 and 33 give null.
    return isChannel(channel) ? channels_[channel - 1].get() : nullptr;
}

int Audio::play(const SharedSound& sound, PlayOptions options) {
    const int channel = options.channel == 0 ? findFreeChannel() : options.channel;
    // findFreeChannel() answers 0 when all are taken, and that is refused here too.
    if (!sound || !isChannel(channel)) return 0;

    // Has to come before the Playback is made, which gets its voice in its constructor or not at
    // all.
    settleDevice();
    auto playback = std::make_unique<Playback>(sound, std::move(options), device_.get());
    // setSuspended() reaches only the playbacks that exist when it is called, so one begun in the
    // background must be held here.
    playback->setSuspended(suspended_);
    // The new playback is in place before the old one's completion runs, so that callback finds
    // the channel taken. The local pointer keeps the old one alive until it returns.
    if (const auto replaced = std::exchange(channels_[channel - 1], std::move(playback))) replaced->finish(channel);
    return channel;
}

void Audio::stop(int channel) {
    // The channel is emptied before the completion runs, so a callback can start its next sound on
    // the same channel without losing it.
    if (isActive(channel)) std::exchange(channels_[channel - 1], nullptr)->finish(channel);
}

void Audio::stopAll() {
    // A sound that a completion starts on a channel already passed plays on, but on a later
    // channel it is stopped too.
    for (int channel = 1; channel <= channelCount; ++channel) stop(channel);
}

void Audio::pause(int channel) {
    if (Playback* playback = playbackOn(channel)) playback->setPaused(true);
}

void Audio::resume(int channel) {
    if (Playback* playback = playbackOn(channel)) playback->setPaused(false);
}

void Audio::seek(int channel, Milliseconds position) {
    if (Playback* playback = playbackOn(channel)) playback->seek(position);
}

void Audio::fade(int channel, Milliseconds time, double volume) {
    if (Playback* playback = playbackOn(channel)) playback->fade(time, volume);
}

void Audio::fadeOut(int channel, Milliseconds time) {
    if (Playback* playback = playbackOn(channel)) playback->fadeOut(time);
}

void Audio::setVolume(int channel, double volume) {
    // A fade of no length applies at once. Like other fades, it is ignored once a fade-out has
    // begun.
    fade(channel, 0ms, volume);
}

double Audio::volume(int channel) const {
    const Playback* playback = playbackOn(channel);
    return playback ? playback->volume() : 0;
}

void Audio::setMasterVolume(double volume) {
    // The comparison is false for NaN, which so becomes 0 like a negative volume.
    masterVolume_ = volume > 0 ? std::min(volume, 1.0) : 0;
    // The device must be here to get the gain, as settleDevice() does not pass on masterVolume_ by
    // itself.
    settleDevice();
    if (device_) device_->setGain(masterVolume_);
}

void Audio::setPitch(int channel, double pitch) {
    if (Playback* playback = playbackOn(channel)) playback->setPitch(pitch);
}

double Audio::pitch(int channel) const {
    const Playback* playback = playbackOn(channel);
    return playback ? playback->pitch() : 1;
}

bool Audio::isPaused(int channel) const {
    const Playback* playback = playbackOn(channel);
    return playback && playback->isPaused();
}

const Sound* Audio::soundOn(int channel) const {
    const Playback* playback = playbackOn(channel);
    return playback ? &playback->sound() : nullptr;
}

void Audio::reserveChannels(int count) {
    reserved_ = std::clamp(count, 0, channelCount);
}

int Audio::findFreeChannel() const {
    // With 4 reserved the search starts at channel 5; with all 32 reserved it finds nothing.
    for (int channel = reserved_ + 1; channel <= channelCount; ++channel) {
        if (!isActive(channel)) return channel;
    }
    return 0;
}

void Audio::step(const ErrorBarrier& barrier) {
    // Leaving this early freezes fades, durations and completions alike, and adds nothing to the
    // loopback mix.
    if (suspended_) return;
    // A frame does not wait for the sound card: nothing plays until it is open.
    if (opening_ && opening_->isDone()) settleDevice();
    // Done before the playbacks advance, so that in this same step they already go by the clock
    // and not by a lost voice.
    if (device_ && !device_->isConnected()) fallSilent();
    if (output_ == Output::Loopback) renderStep();

    for (const auto& playback : channels_) {
        if (playback) playback->advance();
    }
    // Completions wait for a second pass, as they may fill or empty any channel. The pass above
    // runs none, so each playback there advances once, and one that a completion starts waits for
    // the next step.
    for (int channel = 1; channel <= channelCount; ++channel) {
        if (isActive(channel) && playbackOn(channel)->isOver()) barrier.run([&] { stop(channel); });
    }
}

void Audio::fallSilent() {
    printLine("The sound card is gone, so the game is silent.");
    for (const auto& playback : channels_) {
        if (playback) playback->dropVoice();
    }
    // The voices were made with this device, so they had to be dropped first. The playbacks keep
    // their channels and still complete.
    device_.reset();
    output_ = Output::Silent;
}

void Audio::renderStep() {
    // At a step of a sixtieth of a second this is 44100 / 60 = 735 frames.
    const auto frames = static_cast<size_t>(roundHalfUp(Seconds(stepTime).count() * loopbackRate));
    rendered_.resize(rendered_.size() + frames);
    // Fills only the new tail, one float a frame, so earlier steps stay until takeRendered()
    // collects them.
    device_->render(std::span(rendered_).last(frames));
}

void Audio::suspend() {
    setSuspended(true);
}

void Audio::resume() {
    setSuspended(false);
}

void Audio::setSuspended(bool suspended) {
    suspended_ = suspended;
    for (const auto& playback : channels_) {
        if (playback) playback->setSuspended(suspended);
    }
}

std::vector<float> Audio::takeRendered() {
    return std::exchange(rendered_, {});
}

}  // namespace tw::inline runtime
