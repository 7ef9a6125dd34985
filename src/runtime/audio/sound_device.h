#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "runtime/audio/sound.h"

namespace tw::inline runtime {

/// An OpenAL device with its one context.
class SoundDevice {
public:
    /// Null when there is no sound card.
    static std::unique_ptr<SoundDevice> openDefault();
    /// A mono device that mixes only when asked to `render`.
    static std::unique_ptr<SoundDevice> openLoopback(int rate);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// OpenAL calls go to whichever device was selected last.
    void select() const;
    bool isConnected() const;
    void setGain(double gain) const;
    void render(std::span<float> samples) const;

private:
    struct Handles;

    explicit SoundDevice(std::unique_ptr<Handles> handles);
    static std::unique_ptr<SoundDevice> adopt(Handles handles, const int* attributes);

    std::unique_ptr<Handles> handles_;
};

/// Sends one sound to a device through a queue of short buffers, so that repeats join without a gap.
/// It is made paused. The device and the sound must outlive it.
class Voice {
public:
    /// `loops` counts the repeats after the first pass; a negative count never runs out.
    Voice(const SoundDevice& device, const Sound& sound, int loops);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void setRunning(bool running);
    void setGain(double gain) const;
    void setPitch(double pitch) const;
    void seek(int64_t frame, int loops);

    /// Refills what has been played. Answers false once the last sample has been heard.
    bool feed();

private:
    void reclaimPlayed();
    bool queueNext();
    size_t readAcrossRepeats(std::span<int16_t> samples);
    int sourceValue(int name) const;

    const SoundDevice& device_;
    SoundFormat format_;
    std::unique_ptr<SoundReader> reader_;
    int loopsLeft_;
    bool running_ = false;
    unsigned source_ = 0;
    std::array<unsigned, 8> buffers_{};
    std::vector<unsigned> spare_;
};

}  // namespace tw::inline runtime
