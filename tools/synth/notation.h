#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The single words of a score. Each function throws std::runtime_error for a word that it cannot read.

namespace tw::synth {

struct Chord {
    int root = 0;
    bool minor = false;
};

struct Glide {
    int from = 0;
    int to = 0;
};

/// Notes that start together; none for a rest.
struct Step {
    std::vector<Glide> notes;
    std::optional<double> beats;  ///< absent: as long as the step before
};

/// "0.75" or "3/4".
double parseNumber(std::string_view word);
/// "C3" or "A2m".
Chord parseChord(std::string_view word);
/// "r", "C4", "C4+E4", "C4>G4" or, over a chord, degrees such as "1+3+5"; any of them followed by ":" and beats.
Step parseStep(std::string_view word, std::optional<Chord> chord);

}  // namespace tw::synth
