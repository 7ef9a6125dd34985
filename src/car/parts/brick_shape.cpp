/*
 * Works out how large a part's picture is on a grid and how much of it stands above whole rows.
 */
#include "car/parts/brick_shape.h"

namespace tw::car {

BrickShape::BrickShape(Size pixels, Size halfCell)
    : rows(std::max(1, static_cast<int>(pixels.height / baseBlockHeight))),
      columns(std::max(1, static_cast<int>(pixels.width / baseBlockWidth))),
      bodyHeight(rows * subGridBlockNumber * halfCell.height),
      size{pixels.width * subGridBlockNumber * halfCell.width / baseBlockWidth,
           pixels.height * subGridBlockNumber * halfCell.height / baseBlockHeight} {
    // With half cells of 20 x 15, a picture of 400 x 225 has 1 row: a body of 30, a size of 80 x
    // 45 and a strip of 15. A picture lower than one row still counts as one and has no strip.
    topStrip = pixels.height > rows * baseBlockHeight ? size.height - bodyHeight : 0;
}

}  // namespace tw::car
