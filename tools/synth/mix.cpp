#include "mix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "tone.h"

namespace tw::synth {

namespace {

using Samples = std::vector<float>;

/// Leaves room for what the MP3 encoder adds.
constexpr float highestPeak = 0.7F;
constexpr float silence = 0.001F;
constexpr double momentSeconds = 0.1;
constexpr double seamReachSeconds = 0.01;
constexpr double echoSeconds = 1.4;  ///< to fall by 60 decibels

size_t samplesIn(double seconds) {
    return std::lround(seconds * sampleRate);
}

/// Detunes by less than anyone hears, to a whole number of waves in the loop.
double fitToLoop(double pitch, double loopSeconds) {
    return pitchOf(std::round(frequencyOf(pitch) * loopSeconds) / loopSeconds);
}

Samples playNotes(const Score& score) {
    Samples dry;
    unsigned seed = 0;
    for (Note note : score.notes) {
        if (score.loop) {
            note.pitch = fitToLoop(note.pitch, *score.loop);
            note.endPitch = fitToLoop(note.endPitch, *score.loop);
        }
        const Samples tone = renderTone(note, seed += note.instrument.partials.size());
        const size_t start = samplesIn(note.start);
        dry.resize(std::max(dry.size(), start + tone.size()));
        for (size_t i = 0; i < tone.size(); ++i) dry[start + i] += tone[i];
    }
    return dry;
}

/// Adds the echoes between two walls, each duller than the last.
void addEchoes(const Samples& dry, size_t delay, Samples& wet) {
    const auto feedback = static_cast<float>(std::pow(0.001, static_cast<double>(delay) / sampleRate / echoSeconds));
    Samples line(delay);
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % delay];
        wet[i] += slot;
        dulled = std::lerp(dulled, slot, 0.6F);
        slot = dry[i] + dulled * feedback;
    }
}

/// Smears each echo in time without colouring it.
void diffuse(Samples& wet, size_t delay) {
    Samples line(delay);
    for (size_t i = 0; i < wet.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = wet[i] + delayed / 2;
        wet[i] = delayed - line[i % delay] / 2;
    }
}

void addRoom(Samples& samples, double share) {
    constexpr std::array wallDelays{1201, 1327, 1459, 1571, 1693, 1811};
    samples.resize(samples.size() + samplesIn(echoSeconds));
    Samples wet(samples.size());
    for (const int delay : wallDelays) addEchoes(samples, delay, wet);
    for (const int delay : {223, 347, 563}) diffuse(wet, delay);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(wet[i] * share / wallDelays.size());
}

/// What rings on past the end is heard over the beginning, as it would be on a second pass.
void foldInto(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

/// The encoder takes a file to lie between silences and blunts its edges, which clicks unless they are near zero.
void startAtZeroCrossing(Samples& loop) {
    const auto reach = static_cast<ptrdiff_t>(std::min(loop.size(), samplesIn(seamReachSeconds)));
    std::ranges::rotate(
        loop, std::ranges::min_element(loop.end() - reach, loop.end(), {}, [](float x) { return std::abs(x); }));
}

void setLoudness(Samples& samples, double decibels) {
    const size_t moment = samplesIn(momentSeconds);
    double energy = 0;
    double mostEnergy = 0;
    double peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i < moment ? 0 : samples[i - moment] * samples[i - moment]);
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max<double>(peak, std::abs(samples[i]));
    }
    if (peak == 0) throw std::runtime_error("the sound is silent");
    const double gain = std::pow(10, decibels / 20) / std::sqrt(mostEnergy / static_cast<double>(moment));
    for (float& sample : samples) sample *= static_cast<float>(std::min(gain, highestPeak / peak));
}

}  // namespace

Samples mix(const Score& score) {
    Samples samples = playNotes(score);
    if (score.room > 0) addRoom(samples, score.room);
    if (score.loop) {
        foldInto(samples, samplesIn(*score.loop));
        startAtZeroCrossing(samples);
    }
    setLoudness(samples, score.loudness);
    while (!score.loop && !samples.empty() && std::abs(samples.back()) < silence) samples.pop_back();
    return samples;
}

}  // namespace tw::synth
