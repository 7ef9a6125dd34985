#pragma once

#include <cstdint>
#include <optional>

#include "runtime/base/geometry.h"

namespace tw::inline runtime {
class Group;
}

namespace tw::driving {

/// Cells over a region, numbered row by row from 1. A cell holds its right and bottom edges.
class Grids {
public:
    struct Cell {
        int64_t id;
        int64_t row;
        int64_t column;
        Vec2 center;
    };

    Grids(const Bounds& region, Size cell);

    Size cellSize() const { return cell_; }

    /// Also outside the region.
    Cell gridInIdx(int64_t row, int64_t column) const;
    std::optional<Cell> gridInId(int64_t id) const;
    std::optional<Cell> gridInPos(Vec2 point) const;

    /// Draws every line, so it is only for a small grid.
    void debugDraw(Group& parent, double strokeWidth) const;

private:
    Bounds region_;
    Size cell_;
    int64_t rows_;
    int64_t columns_;
};

}  // namespace tw::driving
