/*
 * Plays sounds through OpenAL. A device owns the context, and each voice owns one source and eight
 * buffers that circulate between `spare_` and the source's queue. `feed` drives that cycle: it
 * takes back played buffers, refills them from the reader and starts the source if it should run.
 * It has to be called again before the queue of about 0.8 seconds runs dry. The voice's private
 * helpers rely on their caller having selected the device.
 */
#include "runtime/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace tw::inline runtime {

namespace {

/// A voice's whole queue then outlasts a stall of most of a second.
constexpr int buffersASecond = 10;

}  // namespace

struct SoundDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

std::unique_ptr<SoundDevice> SoundDevice::openDefault() {
    return adopt({.device = alcOpenDevice(nullptr)}, nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::openLoopback(int rate) {
    // Pairs of a name and a value, closed by a 0.
    const std::array attributes{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    return adopt({.device = alcLoopbackOpenDeviceSOFT(nullptr)}, attributes.data());
}

// Takes over an opened device. If no context can be made, the device is closed here, as no object
// exists yet to do it.
std::unique_ptr<SoundDevice> SoundDevice::adopt(Handles handles, const int* attributes) {
    if (!handles.device) return nullptr;
    handles.context = alcCreateContext(handles.device, attributes);
    if (!handles.context) {
        alcCloseDevice(handles.device);
        return nullptr;
    }
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::make_unique<Handles>(handles)));
}

SoundDevice::~SoundDevice() {
    // A context must not be current when it is destroyed, and it must go before its device closes.
    // This deselects another device's context too, which the next `select` of that device
    // restores.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(handles_->context);
    alcCloseDevice(handles_->device);
}

void SoundDevice::select() const {
    if (alcGetCurrentContext() != handles_->context) alcMakeContextCurrent(handles_->context);
}

bool SoundDevice::isConnected() const {
    // If the query writes nothing, the device counts as connected.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(handles_->device, ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
}

void SoundDevice::setGain(double gain) const {
    select();
    alListenerf(AL_GAIN, static_cast<float>(gain));
}

void SoundDevice::render(std::span<float> samples) const {
    // The loopback device is mono, so the number of samples is also the number of frames.
    alcRenderSamplesSOFT(handles_->device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

Voice::Voice(const SoundDevice& device, const Sound& sound, int loops)
    : device_(device), format_(sound.format()), reader_(sound.open()), loopsLeft_(loops) {
    device_.select();
    alGenSources(1, &source_);
    alGenBuffers(std::ssize(buffers_), buffers_.data());
    spare_.assign(buffers_.begin(), buffers_.end());
}

Voice::~Voice() {
    device_.select();
    // The source goes first, because OpenAL refuses to delete buffers that are still queued on
    // one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(std::ssize(buffers_), buffers_.data());
}

void Voice::setRunning(bool running) {
    device_.select();
    // Set before `feed`, which starts the source only when this is true.
    running_ = running;
    if (running) {
        feed();
    } else {
        alSourcePause(source_);
    }
}

void Voice::setGain(double gain) const {
    device_.select();
    alSourcef(source_, AL_GAIN, static_cast<float>(gain));
}

void Voice::setPitch(double pitch) const {
    device_.select();
    alSourcef(source_, AL_PITCH, static_cast<float>(pitch));
}

void Voice::seek(int64_t frame, int loops) {
    device_.select();
    // Stopping the source allows its queue to be detached whole, played or not, so every buffer is
    // spare again. The reader and the loop count must be set before `feed`, which reads ahead.
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, AL_NONE);
    spare_.assign(buffers_.begin(), buffers_.end());
    reader_->seek(frame);
    loopsLeft_ = loops;
    feed();
}

bool Voice::feed() {
    device_.select();
    reclaimPlayed();
    // A stopped source would count the buffers queued next as played.
    if (spare_.size() == buffers_.size()) alSourceRewind(source_);
    while (!spare_.empty() && queueNext()) {
    }

    // Any buffer not spare is still queued. After the last data, 7 spare of 8 means sound is left,
    // and 8 means it is over.
    const bool soundLeft = spare_.size() < buffers_.size();
    // This also restarts a source that ran dry during a stall.
    if (soundLeft && running_ && sourceValue(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source_);
    return soundLeft;
}

void Voice::reclaimPlayed() {
    for (int played = sourceValue(AL_BUFFERS_PROCESSED); played > 0; --played) {
        // OpenAL writes the name of the freed buffer into the new element.
        alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
    }
}

bool Voice::queueNext() {
    // A tenth of a second in whole frames: 44100 frames a second in stereo give 4410 * 2 = 8820
    // samples.
    std::vector<int16_t> samples(static_cast<size_t>(format_.rate / buffersASecond) * format_.channels);
    const size_t count = readAcrossRepeats(samples);
    if (count == 0) return false;

    alBufferData(spare_.back(), format_.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof(int16_t)), format_.rate);
    // OpenAL has copied the samples by now, so the local vector may go.
    alSourceQueueBuffers(source_, 1, &spare_.back());
    spare_.pop_back();
    return true;
}

size_t Voice::readAcrossRepeats(std::span<int16_t> samples) {
    size_t filled = reader_->read(samples);
    // A short sound may repeat several times in one buffer: 1000 mono samples with 2 repeats put
    // 3000 into a buffer of 4410. A negative count is not reduced, so a pass that yields nothing
    // has to end the loop by setting it to 0.
    while (filled < samples.size() && loopsLeft_ != 0) {
        if (loopsLeft_ > 0) --loopsLeft_;
        reader_->seek(0);
        const size_t count = reader_->read(samples.subspan(filled));
        if (count == 0) loopsLeft_ = 0;  // a broken stream
        filled += count;
    }
    return filled;
}

int Voice::sourceValue(int name) const {
    ALint value = 0;
    alGetSourcei(source_, name, &value);
    return value;
}

}  // namespace tw::inline runtime
