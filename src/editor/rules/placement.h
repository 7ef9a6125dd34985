#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "car/grids/base_grid.h"
#include "car/parts/part_name.h"
#include "runtime/base/geometry.h"

// Where a part may lie on the board. Boxes and points are the screen's.

namespace tw::editor {

/// Whether a part keeps off the toolbar and inside the screen. It may overstep both by a little, and a wheel may sink
/// into the toolbar by a third of its height.
bool isOnBoard(car::BlockType type, const Bounds& box, const Bounds& toolbar, const Bounds& screen);

/// Where the bottom-left corner of a brick comes to rest: on the nearest corner of a cell.
Vec2 snapBrick(Vec2 corner, const car::BaseGrid& grid);
/// Where a wheel's snap point comes to rest: on the nearest centre or edge of a cell, each way.
Vec2 snapWheel(Vec2 point, const car::BaseGrid& grid);

/// The move that puts a part above and left of the finger, where the hand does not hide it. A part smaller than
/// `clearance` keeps the difference away from the finger.
Vec2 offsetMove(const Bounds& box, Vec2 finger, Size clearance);

/// The half cells of its box that a brick leaves empty, numbered row by row from 1. Only car bodies have any.
std::span<const int> blockExcept(std::string_view partName);

/// The room that a brick takes.
struct Footprint {
    Bounds box;  ///< with the studs
    std::span<const int> holes;
};

/// The cells of the grid that it takes, row by row.
std::vector<car::GridId> solidCells(const Footprint& brick, const car::BaseGrid& grid);

bool bricksOverlap(const Footprint& a, const Footprint& b, const car::BaseGrid& grid, double gridScale);

/// Whether a copy lies close enough on a course's part to count as fitted.
bool fitsOn(const Bounds& copy, const Bounds& place, double gridScale);

}  // namespace tw::editor
