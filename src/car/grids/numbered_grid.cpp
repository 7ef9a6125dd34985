/*
 * Works out the cells of a bounded grid by arithmetic, without storing any. Ids and points are
 * first turned into an index, which may lie outside; `gridInIndex` then tests the range and builds
 * the cell, so it is the one place where bounds are enforced.
 */
#include "car/grids/numbered_grid.h"

#include "runtime/base/error.h"

namespace tw::car {

namespace {

// Rounds up, so a region 100 high with cells of 30 has 4 rows, the last reaching 20 beyond it. The
// same rounding numbers cells from 1.
int cellsToReach(double length, double cellSize) {
    require(cellSize > 0, "a grid cannot have cells of size {}", cellSize);
    return static_cast<int>(std::ceil(length / cellSize));
}

}  // namespace

Grids::Grids(const Bounds& region, Size cell)
    : region_(region),
      cell_(cell),
      rows_(cellsToReach(region.height(), cell.height)),
      columns_(cellsToReach(region.width(), cell.width)) {}

GridId Grids::getIndexInId(int id) const {
    // With 5 columns, id 13 gives row 3 and column 13 - 10 = 3, while id 10 still belongs to row
    // 2, as column 5. A grid without columns fails the requirement in `cellsToReach`.
    const int row = cellsToReach(id, columns_);
    return {row, id - (row - 1) * columns_};
}

GridId Grids::getIndexInPostion(Vec2 point) const {
    // A point exactly on the region's top or left edge gets index 0, for which `gridInIndex` has
    // no cell.
    return {cellsToReach(point.y - region_.yMin, cell_.height), cellsToReach(point.x - region_.xMin, cell_.width)};
}

std::optional<Grids::Cell> Grids::gridInIndex(GridId index) const {
    if (index.row < 1 || index.row > rows_ || index.column < 1 || index.column > columns_) return std::nullopt;
    const Vec2 center{region_.xMin + (index.column - 0.5) * cell_.width,
                      region_.yMin + (index.row - 0.5) * cell_.height};
    // Only the corners are measured from the region's centre; `center` itself stays in the
    // region's coordinates.
    const Bounds box = Bounds::around(center - region_.center(), cell_);
    return Cell{.id = (index.row - 1) * columns_ + index.column,
                .index = index,
                .center = center,
                .shape = {{{box.xMin, box.yMax}, {box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}}}};
}

std::optional<Grids::Cell> Grids::gridInId(int id) const {
    return id < 1 ? std::nullopt : gridInIndex(getIndexInId(id));
}

std::vector<Grids::Cell> Grids::getNeighbor(GridId index, double size) const {
    // A size of 100 with cells 40 wide gives 2 / 2 + 1 = 2, a square of up to 5 x 5 cells. The
    // reach comes from the width alone and serves for rows as well.
    const int reach = static_cast<int>(size / cell_.width) / 2 + 1;
    return cellsBetween(index - GridId{reach, reach}, index + GridId{reach, reach});
}

std::vector<std::array<Vec2, 4>> Grids::allShape() const {
    std::vector<std::array<Vec2, 4>> shapes;
    for (const Cell& cell : cellsBetween({1, 1}, {rows_, columns_})) shapes.push_back(cell.shape);
    return shapes;
}

// The triangles fall short of the true circle between their corners: with 4 steps and a radius of
// 10, the point (6, 6) from the centre is missed although it is only 8.5 away. More steps narrow
// that gap, and 0 steps hit nothing.
bool Grids::check(Vec2 center, double radius, int steps, std::span<const Vec2> points) {
    for (int step = 0; step < steps; ++step) {
        const Vec2 from = Vec2{radius, 0}.rotated(360.0 * step / steps);
        const Vec2 to = from.rotated(360.0 / steps);
        const bool hit = std::ranges::any_of(points, [&](Vec2 point) {
            const Vec2 p = point - center;
            // The point must lie on the inner side of all three edges of the triangle; a point on
            // an edge counts.
            return cross(from, p) >= 0 && cross(to - from, p - from) >= 0 && cross(p, to) >= 0;
        });
        if (hit) return true;
    }
    return false;
}

std::vector<Grids::Cell> Grids::cellsBetween(GridId first, GridId last) const {
    std::vector<Cell> cells;
    for (int row = first.row; row <= last.row; ++row) {
        for (int column = first.column; column <= last.column; ++column) {
            // Cells beyond the region are skipped, so callers may ask for ranges that overlap its
            // border.
            if (const auto cell = gridInIndex({row, column})) cells.push_back(*cell);
        }
    }
    return cells;
}

}  // namespace tw::car
