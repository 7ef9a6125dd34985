/*
 * Converts between cell ids, row and column pairs, and points. Both lookups check their range and
 * then leave the cell to gridInIdx, which checks nothing.
 */
#include "driving/level/grids.h"

#include "runtime/display/group.h"
#include "runtime/display/shapes.h"

namespace tw::driving {

// Rounded up, so a cell that only partly fits still counts: a width of 120 with cells of 50 gives
// 3 columns.
Grids::Grids(const Bounds& region, Size cell)
    : region_(region),
      cell_(cell),
      rows_(std::llround(std::ceil(region.height() / cell.height))),
      columns_(std::llround(std::ceil(region.width() / cell.width))) {}

Grids::Cell Grids::gridInIdx(int64_t row, int64_t column) const {
    const Vec2 center{region_.xMin + (column - 0.5) * cell_.width, region_.yMin + (row - 0.5) * cell_.height};
    return {(row - 1) * columns_ + column, row, column, center};
}

std::optional<Grids::Cell> Grids::gridInId(int64_t id) const {
    if (id < 1 || id > rows_ * columns_) return std::nullopt;
    // With 3 columns, id 4 is row 2, column 1.
    return gridInIdx((id - 1) / columns_ + 1, (id - 1) % columns_ + 1);
}

std::optional<Grids::Cell> Grids::gridInPos(Vec2 point) const {
    // Rounding up gives a shared edge to the cell before it; a point exactly on xMin or yMin gets
    // 0 and is outside. The range is checked on doubles, before a huge value could reach llround.
    const double row = std::ceil((point.y - region_.yMin) / cell_.height);
    const double column = std::ceil((point.x - region_.xMin) / cell_.width);
    const bool isInside = row >= 1 && row <= rows_ && column >= 1 && column <= columns_;
    if (!isInside) return std::nullopt;
    return gridInIdx(std::llround(row), std::llround(column));
}

void Grids::debugDraw(Group& parent, double strokeWidth) const {
    const auto addLine = [&](Vec2 from, Vec2 to) {
        Line& line = parent.add<Line>(from, to);
        line.setStrokeColor(Color::grey(0, 0.5));
        line.setStrokeWidth(strokeWidth);
    };
    for (int64_t row = 0; row <= rows_; ++row) {
        const double y = region_.yMin + row * cell_.height;
        addLine({region_.xMin, y}, {region_.xMax, y});
    }
    for (int64_t column = 0; column <= columns_; ++column) {
        const double x = region_.xMin + column * cell_.width;
        addLine({x, region_.yMin}, {x, region_.yMax});
    }
}

}  // namespace tw::driving
