#pragma once

#include <vector>

#include "runtime/base/geometry.h"

namespace tw::inline runtime {

/// Of finite points, wound as the solver wants it. Corners closer together than `shortestSide` are made one.
std::vector<Vec2> convexHull(std::vector<Vec2> points, double shortestSide);

}  // namespace tw::inline runtime
