#pragma once

#include <cstdint>

#include "runtime/base/geometry.h"

// Car documents and build records can come from strangers. These limits lie far past anything that the editor makes,
// and far short of what would harm the game.
namespace tw::car::limits {

inline constexpr uint64_t documentBytes = 4 << 20;
inline constexpr uint64_t recordBytes = 16 << 20;
inline constexpr size_t parts = 5'000;
inline constexpr size_t nameLength = 100;
inline constexpr double coordinate = 20'000;
inline constexpr double length = 10'000;
inline constexpr double smallestScale = 0.01;
inline constexpr double largestScale = 20;
inline constexpr double rotation = 36'000;
inline constexpr double smallestGridScale = 0.25;
inline constexpr double largestGridScale = 20;
inline constexpr int cellIndex = 1'000;
inline constexpr double picturePixels = 4'096;

// None of these passes a number that is not finite.

inline bool isPosition(Vec2 point) {
    return std::abs(point.x) <= coordinate && std::abs(point.y) <= coordinate;
}

/// A negative scale mirrors.
inline bool isScale(Vec2 scale) {
    const auto fits = [](double k) { return std::abs(k) >= smallestScale && std::abs(k) <= largestScale; };
    return fits(scale.x) && fits(scale.y);
}

/// From 1 to `largest` each way.
inline bool isSize(Vec2 size, double largest = length) {
    return size.x >= 1 && size.x <= largest && size.y >= 1 && size.y <= largest;
}

}  // namespace tw::car::limits
