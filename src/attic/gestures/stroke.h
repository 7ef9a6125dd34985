#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "runtime/base/geometry.h"

namespace tw::attic {

/// Directions and turns are as seen on the screen.
enum class GestureTag { Left, Right, Up, Down, LeftUp, LeftDown, RightUp, RightDown, CwRolling, CcwRolling, Stay };

/// "left", "rightUp", "CW"...
std::string_view wordOf(GestureTag tag);

/// How far a stroke bulges, and which way it turns.
struct Radiation {
    double angle = 0;  ///< degrees off the line between its ends, seen from its start
    bool isCounterClockwise = false;
};

Radiation checkRadiate(std::span<const Vec2> points);

/// Absent for fewer than two points.
std::optional<GestureTag> checkGesture(std::span<const Vec2> points);

}  // namespace tw::attic
