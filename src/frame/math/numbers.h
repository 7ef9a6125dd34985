#pragma once

#include <cmath>
#include <type_traits>

namespace tw::inline frame {

/// Unlike `std::clamp`, defined for crossed bounds too: the lower one is tested first.
template <typename Value, typename Min, typename Max>
    requires std::is_arithmetic_v<Value>
constexpr std::common_type_t<Value, Min, Max> clamp(Value value, Min min, Max max) {
    if (value < min) return min;
    return value < max ? value : max;
}

struct Clamped {
    double value;
    bool clamped;  ///< reaching a bound counts
};

constexpr Clamped clamp2(double value, double min, double max) {
    if (value <= min) return {min, true};
    if (value >= max) return {max, true};
    return {value, false};
}

/// Whether the value lies within the bounds, both included.
constexpr bool clamp3(double value, double min, double max) {
    return min <= value && value <= max;
}

inline bool equalToZero(double value, double accuracy = 1e-7) {
    return std::abs(value) < accuracy;
}

constexpr int sign(double value) {
    return (value > 0) - (value < 0);
}

/// The same direction in -180 ... 180 degrees.
inline double angleTranslate(double rotation) {
    const double turn = std::fmod(rotation, 360);
    return std::abs(turn) > 180 ? turn - 360 * sign(turn) : turn;
}

}  // namespace tw::inline frame
