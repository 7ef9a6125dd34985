// tumblewheels-synth SOUND TARGET SCORE...
//
// Reads the score files in order and writes one of their sounds as TARGET, an MP3 or a WAV file.

#include <filesystem>
#include <iostream>
#include <memory>
#include <span>
#include <stdexcept>

#include <sndfile.h>

#include "mix.h"
#include "score_reader.h"

namespace tw::synth {
namespace {

// The encoder notes its padding in the file's first frame and the decoder cuts it off again, so loops stay exact.
void chooseBitRate(SNDFILE* file) {
    int mode = SF_BITRATE_MODE_CONSTANT;  // seeks in a file of variable rate land in the wrong place
    double compression = 2.0 / 3;         // 128 kbit/s
    sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
}

void save(const std::filesystem::path& target, std::span<const float> samples) {
    const bool isMp3 = target.extension() == ".mp3";
    SF_INFO info{.samplerate = sampleRate,
                 .channels = 1,
                 .format = isMp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(target.c_str(), SFM_WRITE, &info), &sf_close);
    if (file && isMp3) chooseBitRate(file.get());
    if (!file || sf_write_float(file.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error(target.string() + ": " + sf_strerror(file.get()));
    }
}

}  // namespace
}  // namespace tw::synth

int main(int count, char** arguments) {
    if (count < 4) {
        std::cerr << "usage: tumblewheels-synth SOUND TARGET SCORE...\n";
        return 2;
    }
    try {
        tw::synth::ScoreReader reader;
        for (const char* file : std::span(arguments, count).subspan(3)) reader.read(file);
        tw::synth::save(arguments[2], tw::synth::mix(reader.sound(arguments[1])));
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
