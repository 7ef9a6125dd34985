#pragma once

#include "runtime/base/geometry.h"

namespace tw::car {

/// The pixels of one brick column and row in a part's picture.
inline constexpr double baseBlockWidth = 200;
inline constexpr double baseBlockHeight = 150;
/// Half cells to a brick row or column.
inline constexpr int subGridBlockNumber = 2;

/// How a brick's picture lies on a grid: its body covers whole half cells, and its studs stand above them.
struct BrickShape {
    BrickShape(Size pixels, Size halfCell);

    bool hasTopStrip() const { return topStrip > 0; }

    int rows;
    int columns;
    double bodyHeight;
    double topStrip;  ///< the height of what stands above the body
    Size size;        ///< of the whole picture
};

}  // namespace tw::car
