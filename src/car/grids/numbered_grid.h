#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "car/grids/grid_id.h"
#include "runtime/base/geometry.h"

namespace tw::inline runtime {
class Group;
}

namespace tw::car {

/// The bounded grid of the two oldest grid versions. Its cells are numbered row by row from 1, and worked out when
/// asked for, so that its size costs nothing.
class Grids {
public:
    struct Cell {
        int id = 0;
        GridId index;
        Vec2 center;
        /// From the region's centre: bottom left, top left, top right, bottom right.
        std::array<Vec2, 4> shape;
    };

    Grids(const Bounds& region, Size cell);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    Size cell() const { return cell_; }

    // Indexes are not tested against the region.
    GridId getIndexInId(int id) const;
    GridId getIndexInPostion(Vec2 point) const;

    // Cells are absent outside the region.
    std::optional<Cell> gridInIndex(GridId index) const;
    std::optional<Cell> gridInId(int id) const;
    std::optional<Cell> gridInPosition(Vec2 point) const { return gridInIndex(getIndexInPostion(point)); }

    /// The cells that something `size` wide may touch from the cell at `index`, row by row.
    std::vector<Cell> getNeighbor(GridId index, double size) const;
    std::vector<std::array<Vec2, 4>> allShape() const;

    /// Whether any of the points lies in the circle, taken as a fan of `steps` triangles.
    static bool check(Vec2 center, double radius, int steps, std::span<const Vec2> points);

    /// Draws the borders of the cells.
    void debugDraw(Group& parent) const;

private:
    std::vector<Cell> cellsBetween(GridId first, GridId last) const;

    Bounds region_;
    Size cell_;
    int rows_;
    int columns_;
};

}  // namespace tw::car
