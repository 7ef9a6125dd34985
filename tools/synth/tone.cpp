/*
 * Renders one note as mono samples. `renderTone` works out the note's frequency for each block,
 * lets `addPartial` add a sine or a band of noise for the partials on top of one another, and
 * shapes the sum with `applyEnvelope`. `Sine` and `NoiseBand` offer the same `tune` and `next`,
 * and `tune` has to come first, which the first sample of a block sees to.
 */
#include "tone.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <span>

namespace tw::synth {

namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr double concertPitch = 69;
constexpr double concertFrequency = 440;
// Lies below half the sample rate, 22050, beyond which a sine would fold back to a wrong pitch and
// the noise filter's tangent would turn negative.
constexpr double highestFrequency = 16000;
constexpr double inaudible = 1e-4;
/// The pitch and the tremolo move once in this many samples.
constexpr size_t blockSize = 16;

double secondsAt(size_t sample) {
    return static_cast<double>(sample) / sampleRate;
}

/// The note's frequency in each block.
std::vector<double> frequenciesOf(const Note& note, size_t samples) {
    const Instrument& instrument = note.instrument;
    std::vector<double> frequencies;
    // A last, incomplete block counts too: 40 samples give 3 frequencies, and `addPartial` asks
    // for index 39 / 16 = 2 at most.
    for (size_t at = 0; at < samples; at += blockSize) {
        const double time = secondsAt(at);
        // The glide runs in semitones, so halfway from 60 to 72 is 66. The `min` holds the end
        // pitch through the release.
        frequencies.push_back(frequencyOf(std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0)) +
                                          instrument.bend * std::exp(-time / instrument.bendTime) +
                                          instrument.vibrato.depth * std::sin(turn * instrument.vibrato.rate * time)));
    }
    return frequencies;
}

class Sine {
public:
    // Changes only the turn per sample and leaves the phase, so the wave goes on without a jump
    // between blocks.
    void tune(double frequency) { step_ = std::polar(1.0, turn * frequency / sampleRate); }
    double next() { return (phase_ *= step_).imag(); }

private:
    std::complex<double> phase_ = 1;
    std::complex<double> step_;
};

/// White noise through a state-variable band-pass filter, about as loud as a sine whatever its band.
class NoiseBand {
public:
    NoiseBand(double sharpness, unsigned seed) : damping_(1 / sharpness), chance_(seed) {}

    void tune(double frequency) {
        slope_ = std::tan(std::numbers::pi * frequency / sampleRate);
        // A band passes power in proportion to slope over damping; the root of the inverse evens
        // that out.
        gain_ = std::sqrt(damping_ / slope_);
    }

    double next() {
        // A 32-bit draw becomes a value from -1 to just under 1.
        const double white = std::ldexp(chance_(), -31) - 1;
        // Solves both integrators for this sample at once, from their old states; the states may
        // change only afterwards.
        const double band = (first_ + slope_ * (white - second_)) / (1 + slope_ * (slope_ + damping_));
        first_ = 2 * band - first_;
        second_ += 2 * slope_ * band;
        return band * gain_;
    }

private:
    double damping_;
    std::mt19937 chance_;
    double slope_ = 0;
    double gain_ = 0;
    double first_ = 0;
    double second_ = 0;
};

template <typename Source>
void addPartial(std::span<float> tone, Source source, const Partial& partial, const std::vector<double>& frequencies) {
    // The factor for one sample: with a decay of 0.5 seconds the level reaches 1/e after 22050 of
    // them.
    const double fall = partial.decay > 0 ? std::exp(-1 / (partial.decay * sampleRate)) : 1;
    double level = partial.level;
    // Ends early once the partial has faded, leaving the rest of the tone as it was.
    for (size_t at = 0; at < tone.size() && level > inaudible; ++at, level *= fall) {
        if (at % blockSize == 0) source.tune(std::min(frequencies[at / blockSize] * partial.ratio, highestFrequency));
        tone[at] += static_cast<float>(source.next() * level);
    }
}

// Both ramps are straight, so that in a loop a held note's release and its own attack add up to one.
void applyEnvelope(std::span<float> tone, const Note& note) {
    const Instrument& instrument = note.instrument;
    double tremolo = 1;
    for (size_t at = 0; at < tone.size(); ++at) {
        const double time = secondsAt(at);
        if (at % blockSize == 0) {
            // Swings between 1 and 1 - depth, starting at 1.
            tremolo = 1 - instrument.tremolo.depth * (1 - std::cos(turn * instrument.tremolo.rate * time)) / 2;
        }
        const double rise = std::min(time / instrument.attack, 1.0);
        // For a length of 1 and a release of 0.05 this is 1 up to 1 second, 0.5 at 1.025 and 0 at
        // 1.05.
        const double fall = std::clamp(1 - (time - note.length) / instrument.release, 0.0, 1.0);
        tone[at] *= static_cast<float>(note.level * rise * fall * tremolo);
    }
}

}  // namespace

double frequencyOf(double pitch) {
    // Twelve semitones double the frequency: 69 gives 440 and 81 gives 880.
    return concertFrequency * std::exp2((pitch - concertPitch) / 12);
}

double pitchOf(double frequency) {
    return concertPitch + 12 * std::log2(frequency / concertFrequency);
}

std::vector<float> renderTone(const Note& note, unsigned seed) {
    std::vector<float> tone(static_cast<size_t>((note.length + note.instrument.release) * sampleRate));
    const std::vector<double> frequencies = frequenciesOf(note, tone.size());
    for (const Partial& partial : note.instrument.partials) {
        if (partial.sharpness) {
            // The seed moves on so that two bands in one note do not run on the same noise.
            addPartial(tone, NoiseBand(*partial.sharpness, seed++), partial, frequencies);
        } else if (frequencyOf(note.pitch) * partial.ratio < highestFrequency) {
            // Sines that start too high are left out, since `addPartial` would hold them at the
            // highest frequency; one that only glides up there is held.
            addPartial(tone, Sine(), partial, frequencies);
        }
    }
    applyEnvelope(tone, note);
    return tone;
}

}  // namespace tw::synth
