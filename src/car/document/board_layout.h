#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "car/document/car_document.h"
#include "car/grids/cell_sizes.h"
#include "car/grids/numbered_grid.h"

// Lays the grid that a document was made on over the editor's grid, and finds where its parts go.
namespace tw::car {

/// The editor's grid on one screen.
struct Board {
    Vec2 origin;
    Size baseCell = designCell;
    double gridScale = 3.125;  ///< also stands in for a document that names none

    Size halfCell() const { return halfCellOf(baseCell, gridScale); }
};

struct PlacedPart {
    std::string name;  ///< its current one
    BlockType blockType = BlockType::Block;
    Vec2 position;     ///< a brick's bottom-left corner, else the centre
    Vec2 scale{1, 1};  ///< always 1 for a brick, which takes its size from the cells
    std::optional<GridId> gridId;
};

/// The size of a brick on the board. Absent for one that has no picture.
using BrickSizer = std::function<std::optional<Size>(const std::string& name)>;

/// Bricks go to the cells that lie where theirs did, and wheels and stickers keep their places beside the first
/// brick. Leaves out bricks without a cell, and old parts that no longer exist.
std::vector<PlacedPart> layOutOnBoard(const CarDocument& document, const Board& board, const BrickSizer& sizeOf);

/// The grid that the document was made on, if its version `hasNumberedCells`.
std::optional<Grids> numberedGridOf(const CarDocument& document, const Board& board);

}  // namespace tw::car
