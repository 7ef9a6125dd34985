#pragma once

#include <optional>
#include <vector>

#include "runtime/base/geometry.h"

namespace tw::graphics {

/// Turns a finger's path into evenly spaced stamp centres. The stroke curves from the middle of each step of the
/// finger to the middle of the next, so it cuts every corner and leaves out the first and the last half step.
struct StampStroke {
    /// The finger's points. Smoothing keeps only the two that the next curve needs.
    std::vector<Vec2> points;
    /// Centres that wait to be painted.
    std::vector<Vec2> smoothPoints;
    /// What the next centre keeps its distance from. Absent: the first of `points`.
    std::optional<Vec2> lastP;

    /// Adds centres at least `stampDistance` apart, looking for them every `sampleStep` units of the curve. Both must
    /// be more than 0. Answers false, and does nothing, while there are fewer than three points.
    bool smooth(double stampDistance, double sampleStep);
};

}  // namespace tw::graphics
