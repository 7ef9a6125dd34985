#pragma once

#include <optional>
#include <vector>

namespace tw::synth {

inline constexpr int sampleRate = 44100;

/// A sine, or a band of noise, at a multiple of the note's frequency.
struct Partial {
    double ratio = 1;
    double level = 1;
    double decay = 0;                 ///< seconds to fall to 1/e; 0 holds
    std::optional<double> sharpness;  ///< of a band of noise: its frequency over its width
};

struct Wobble {
    double rate = 0;  ///< a second
    double depth = 0;
};

struct Instrument {
    std::vector<Partial> partials;
    double attack = 0.002;  ///< seconds
    double release = 0.05;  ///< seconds that it sounds on after the note
    double bend = 0;        ///< semitones off pitch at the start
    double bendTime = 1;    ///< seconds for the bend to fall to 1/e
    Wobble vibrato;         ///< depth in semitones
    Wobble tremolo;         ///< depth from 0 to 1
};

/// Pitches count semitones, with middle C at 60.
struct Note {
    Instrument instrument;
    double level = 1;
    double start = 0;   ///< seconds
    double length = 0;  ///< seconds
    double pitch = 0;
    double endPitch = 0;
};

struct Score {
    std::vector<Note> notes;
    double loudness = -18;       ///< of the loudest moment, in decibels below full scale
    double room = 0;             ///< share of echo
    std::optional<double> loop;  ///< seconds after which it joins its own beginning
};

}  // namespace tw::synth
