#pragma once

#include "runtime/base/geometry.h"
#include "runtime/base/units.h"

namespace tw::car {

/// One cell of the grid before any grid scale, in design units.
inline constexpr Size designCell{40, 30};

inline Size rounded(Size size) {
    return {roundHalfUp(size.width), roundHalfUp(size.height)};
}

/// The working cell of a grid of that scale.
inline Size halfCellOf(Size baseCell, double gridScale) {
    return rounded(baseCell * gridScale * 0.5);
}

}  // namespace tw::car
