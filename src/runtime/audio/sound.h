#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/result.h"
#include "runtime/base/units.h"

namespace tw::inline runtime {

class Sound;
/// A channel shares the sound that it plays, so letting go of one is always safe.
using SharedSound = std::shared_ptr<const Sound>;

struct SoundFormat {
    int channels = 1;
    int rate = 0;        ///< frames a second
    int64_t frames = 0;  ///< a frame is one sample of each channel
};

/// One place in a sound, which must outlive it.
class SoundReader {
public:
    virtual ~SoundReader() = default;

    /// Fills `samples` with whole interleaved frames and answers how many samples that made: 0 at the end.
    virtual size_t read(std::span<int16_t> samples) = 0;
    virtual void seek(int64_t frame) = 0;
};

/// The content of a mono or stereo MP3 or WAV file.
class Sound {
public:
    /// Decodes everything now. A broken, empty or giant file is a failure.
    static Result<SharedSound> decode(std::string_view fileBytes);
    /// Checks the header only, and leaves the decoding to each reader.
    static Result<SharedSound> stream(std::string fileBytes);

    const SoundFormat& format() const { return format_; }
    Milliseconds duration() const { return Seconds(static_cast<double>(format_.frames) / format_.rate); }
    /// Interleaved; none for a stream.
    std::span<const int16_t> samples() const { return samples_; }

    std::unique_ptr<SoundReader> open() const;

private:
    Sound(SoundFormat format, std::vector<int16_t> samples, std::string encoded);

    SoundFormat format_;
    std::vector<int16_t> samples_;
    std::string encoded_;
};

}  // namespace tw::inline runtime
