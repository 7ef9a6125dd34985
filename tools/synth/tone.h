#pragma once

#include <vector>

#include "score.h"

namespace tw::synth {

/// One note from its start to the end of its release. `seed` picks its noise.
std::vector<float> renderTone(const Note& note, unsigned seed);

double frequencyOf(double pitch);
double pitchOf(double frequency);

}  // namespace tw::synth
