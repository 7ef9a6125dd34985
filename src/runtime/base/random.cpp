/*
 * Draws advance one 64-bit state, so results depend only on the seed and the order of calls.
 */
#include "runtime/base/random.h"

#include <random>

#include "runtime/base/error.h"

namespace tw::inline runtime {

uint64_t Random::freshSeed() {
    std::random_device entropy;
    return uint64_t{entropy()} << 32 | entropy();
}

double Random::unit() {
    // 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

int Random::integer(int low, int high) {
    require(low <= high, "no whole number lies between {} and {}", low, high);
    // The full int range has 2^32 choices, too many for an int.
    const auto choices = static_cast<uint64_t>(int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<int64_t>(next() % choices));
}

// SplitMix64.
uint64_t Random::next() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

}  // namespace tw::inline runtime
