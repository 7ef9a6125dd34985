/*
 * Converts between points and cells counted outward from an origin, and keeps a record for each
 * cell asked for. Points become signed indexes and indexes become centres by plain arithmetic;
 * only the records are stored, in a map whose entries stay in place as it grows, so references to
 * them remain valid.
 */
#include "car/grids/base_grid.h"

#include "frame/math/numbers.h"
#include "runtime/base/error.h"

namespace tw::car {

namespace {

// Rounds away from zero: with cells of 40, an offset of 40 gives 1, 41 gives 2 and -10 gives -1.
// The limit is applied before the cast, which would be undefined for a larger number.
int indexAt(double offset, double cellSize) {
    constexpr double farthest = 1e9;  // fits an int
    return sign(offset) * static_cast<int>(std::fmin(std::ceil(std::abs(offset) / cellSize), farthest));
}

// The inverse of `indexAt`, up to the middle of the cell: index 3 with cells of 40 gives 100, and
// -3 gives -100.
double centerOf(int index, double cellSize) {
    return sign(index) * (std::abs(index) - 0.5) * cellSize;
}

}  // namespace

BaseGrid::BaseGrid(Vec2 origin, Size cell) : origin_(origin), cell_(cell) {
    require(cell.width > 0 && cell.height > 0, "a grid cannot have cells of {} x {}", cell.width, cell.height);
}

GridId BaseGrid::getIndexInPostion(Vec2 point) const {
    return {indexAt(point.y - origin_.y, cell_.height), indexAt(point.x - origin_.x, cell_.width)};
}

Vec2 BaseGrid::getGridPostionInIndex(GridId index) const {
    return origin_ + Vec2{centerOf(index.column, cell_.width), centerOf(index.row, cell_.height)};
}

const GridCell& BaseGrid::gridInPosition(Vec2 point) {
    const GridId index = getIndexInPostion(point);
    // The centre is worked out from the signed index and only the key loses its signs.
    return genGrid(getGridPostionInIndex(index), {std::abs(index.row), std::abs(index.column)});
}

const GridCell& BaseGrid::gridInsideCorner(Vec2 bottomLeft) {
    // Half a cell right and up leads from a corner on the grid to the middle of a cell, where a
    // small rounding error cannot tip the point into a neighbour.
    return gridInPosition(bottomLeft + Vec2{cell_.width / 2, -cell_.height / 2});
}

const GridCell& BaseGrid::genGrid(Vec2 center, GridId id) {
    return blocks_.try_emplace(id, GridCell{id, center}).first->second;
}

void BaseGrid::cacheGrids(Size area) {
    // Half a cell is taken off so that a last cell counts only if its centre is inside: a width of
    // 90 with cells of 40 gives 70, hence column 2, as the third centre lies at 100.
    const GridId last = getIndexInPostion(origin_ + Vec2{area.width - cell_.width / 2, area.height - cell_.height / 2});
    for (int row = 1; row <= last.row; ++row) {
        for (int column = 1; column <= last.column; ++column) {
            const GridId id{row, column};
            // Unlike `genGrid`, this overwrites, so a record first made for a mirror image gets
            // the centre with positive offsets.
            blocks_[id] = {id, getGridPostionInIndex(id)};
        }
    }
}

std::vector<GridId> BaseGrid::getRegion(GridId id, double radius) {
    // A radius of 1.5 reaches 1 cell and gives 9 ids, and a negative one gives none. Ids near the
    // origin can come out as 0 or negative.
    const int reach = static_cast<int>(std::floor(radius));
    std::vector<GridId> region;
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) region.push_back(id + GridId{row, column});
    }
    return region;
}

}  // namespace tw::car
