#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/base/geometry.h"

namespace tw::attic {

/// The corners of the convex hull, found by gift wrapping: clockwise on the screen, and ending with a leftmost one.
/// Absent for fewer than three points.
std::optional<std::vector<Vec2>> jarvis(std::span<const Vec2> points);

}  // namespace tw::attic
