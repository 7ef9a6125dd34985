#pragma once

#include <vector>

#include "runtime/base/geometry.h"

namespace tw::graphics {

struct QuadraticCurve {
    Vec2 from;
    Vec2 control;
    Vec2 to;

    constexpr Vec2 at(double t) const { return lerp(lerp(from, control, t), lerp(control, to, t), t); }

    /// Points from end to end, closer together where it bends more. Magnified by `approximationScale`, the straight
    /// lines between them stay within half a unit of the curve.
    std::vector<Vec2> flatten(double approximationScale) const;
};

}  // namespace tw::graphics
