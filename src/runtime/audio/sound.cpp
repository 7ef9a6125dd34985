/*
 * Turns the bytes of a sound file into 16-bit samples, at once or piece by piece. `decode` runs a
 * decoder over the whole file and keeps the samples, while `stream` checks the header and keeps
 * the bytes. `open` then makes a reader with its own position over whichever was kept, so several
 * voices can play one shared sound independently.
 */
#include "runtime/audio/sound.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include <sndfile.h>

namespace tw::inline runtime {

namespace {

constexpr int lowestRate = 4000;
constexpr int highestRate = 192000;
/// 32 MB, or three minutes of stereo.
constexpr int64_t maxDecodedSamples = 16 << 20;

/// Decodes a file that lies in memory.
class Decoder final : public SoundReader {
public:
    explicit Decoder(std::string_view bytes) : bytes_(bytes) {
        SF_VIRTUAL_IO io{.get_filelen = &length, .seek = &moveTo, .read = &fetch, .write = nullptr, .tell = &position};
        file_ = sf_open_virtual(&io, SFM_READ, &info_, this);
        // Samples beyond full scale are held at the 16-bit limits instead of wrapping round to the
        // opposite sign.
        if (file_) sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    }
    // The open file holds `this` for its callbacks, so a copy would read through the old object
    // and close the file twice.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() override {
        if (file_) sf_close(file_);
    }

    Result<SoundFormat> format() const {
        // With no handle to ask, a null argument fetches the error of the failed open.
        if (!file_) return failure("not a sound: {}", sf_strerror(nullptr));
        if (info_.channels > 2) return failure("a sound of {} channels", info_.channels);
        if (info_.samplerate < lowestRate || info_.samplerate > highestRate) {
            return failure("a sound of {} frames a second", info_.samplerate);
        }
        if (info_.frames <= 0 || info_.frames == SF_COUNT_MAX) return failure("a sound without length");
        return SoundFormat{.channels = info_.channels, .rate = info_.samplerate, .frames = info_.frames};
    }

    // The library counts frames and the caller counts samples. A stereo span of 5 samples asks for
    // 2 frames and answers at most 4.
    size_t read(std::span<int16_t> samples) override {
        return sf_readf_short(file_, samples.data(), std::ssize(samples) / info_.channels) * info_.channels;
    }

    void seek(int64_t frame) override { sf_seek(file_, frame, SEEK_SET); }

private:
    static Decoder& self(void* user) { return *static_cast<Decoder*>(user); }
    static sf_count_t length(void* user) { return std::ssize(self(user).bytes_); }
    static sf_count_t position(void* user) { return self(user).offset_; }

    static sf_count_t moveTo(sf_count_t offset, int whence, void* user) {
        // The result stays within 0 and the length, which `fetch` needs because `copy` throws for
        // an offset past the end. In 100 bytes, moving 20 on from 90 stops at 100.
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? position(user) : length(user);
        return self(user).offset_ = origin + std::clamp(offset, -origin, length(user) - origin);
    }

    static sf_count_t fetch(void* target, sf_count_t wanted, void* user) {
        Decoder& decoder = self(user);
        const auto count =
            static_cast<sf_count_t>(decoder.bytes_.copy(static_cast<char*>(target), wanted, decoder.offset_));
        decoder.offset_ += count;
        return count;
    }

    std::string_view bytes_;
    sf_count_t offset_ = 0;
    SF_INFO info_{};
    SNDFILE* file_ = nullptr;
};

class SampleReader final : public SoundReader {
public:
    explicit SampleReader(const Sound& sound) : sound_(sound), rest_(sound.samples()) {}

    size_t read(std::span<int16_t> samples) override {
        const size_t count = std::min(samples.size(), rest_.size());
        std::copy_n(rest_.begin(), count, samples.begin());
        rest_ = rest_.subspan(count);
        return count;
    }

    void seek(int64_t frame) override {
        const SoundFormat& format = sound_.format();
        // A frame covers one sample per channel, so frame 10 of a stereo sound starts at sample
        // 20. A frame at or past the end leaves nothing to read.
        rest_ = sound_.samples().subspan(std::clamp<int64_t>(frame, 0, format.frames) * format.channels);
    }

private:
    const Sound& sound_;
    std::span<const int16_t> rest_;
};

}  // namespace

Sound::Sound(SoundFormat format, std::vector<int16_t> samples, std::string encoded)
    : format_(format), samples_(std::move(samples)), encoded_(std::move(encoded)) {}

Result<SharedSound> Sound::decode(std::string_view fileBytes) {
    Decoder decoder(fileBytes);
    auto format = decoder.format();
    if (!format) return format.error();
    // Dividing the limit avoids an overflow when the header claims a huge count, and the check
    // comes before the memory is taken. Stereo may have 8388608 frames.
    if (format->frames > maxDecodedSamples / format->channels) return failure("a sound too long to load whole");

    std::vector<int16_t> samples(format->frames * format->channels);
    // Cuts the vector to what was really decoded: a header promising 1000 stereo frames takes 2000
    // samples, and if 1800 arrive the length becomes 900 frames.
    samples.resize(decoder.read(samples));
    if (samples.empty()) return failure("a sound that does not decode");
    // The header of an MP3 file may only estimate its length.
    format->frames = std::ssize(samples) / format->channels;
    return SharedSound(new Sound(*format, std::move(samples), {}));
}

Result<SharedSound> Sound::stream(std::string fileBytes) {
    // This decoder is gone before the bytes it looks at are moved into the sound.
    const auto format = Decoder(fileBytes).format();
    if (!format) return format.error();
    return SharedSound(new Sound(*format, {}, std::move(fileBytes)));
}

std::unique_ptr<SoundReader> Sound::open() const {
    // No samples means a stream, since `decode` refuses an empty result.
    if (samples_.empty()) return std::make_unique<Decoder>(encoded_);
    return std::make_unique<SampleReader>(*this);
}

}  // namespace tw::inline runtime
