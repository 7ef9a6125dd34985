/*
 * Defines the runtime's time units and fixed step, and small helpers for angles and rounding.
 */
#pragma once

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>

namespace tw {
using namespace std::chrono_literals;
}

namespace tw::inline runtime {

using Milliseconds = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

/// The game advances by exactly this much at a time.
inline constexpr Milliseconds stepTime{1000.0 / 60};

using Callback = std::function<void()>;

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// Halves go up, also below zero, unlike with std::round: 2.5 gives 3 and -2.5 gives -2.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

}  // namespace tw::inline runtime
