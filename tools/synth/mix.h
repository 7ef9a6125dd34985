#pragma once

#include <vector>

#include "score.h"

namespace tw::synth {

/// The finished mono sound: at its loudness, below clipping, and either ending in silence or joining its own start.
std::vector<float> mix(const Score& score);

}  // namespace tw::synth
