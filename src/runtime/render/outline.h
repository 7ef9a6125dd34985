#pragma once

#include <span>
#include <vector>

#include "runtime/base/geometry.h"
#include "runtime/render/bitmap.h"

namespace tw::inline runtime {

/// The outer edge of the largest patch of opaque pixels: one clockwise ring that neither crosses itself nor repeats
/// a point, in pixels from the top left corner, within `coarseness` pixels of the true edge. Empty for a clear picture.
std::vector<Vec2> traceOutline(const Bitmap& bitmap, double coarseness);

/// Drops the points that lie within `tolerance` of the line through their neighbours; the two ends stay.
std::vector<Vec2> simplifyLine(std::span<const Vec2> line, double tolerance);

}  // namespace tw::inline runtime
