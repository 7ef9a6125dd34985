#pragma once

#include <map>
#include <vector>

#include "car/grids/grid_id.h"
#include "runtime/base/geometry.h"

namespace tw::inline runtime {
class Group;
}

namespace tw::car {

struct GridCell {
    GridId id;
    Vec2 center;
};

/// Equal cells counted outward from an origin. Index 0 is the origin's own line, and negative indexes mirror the
/// positive ones. A point on a border belongs to the cell nearer the origin.
class BaseGrid {
public:
    BaseGrid(Vec2 origin, Size cell);

    Vec2 origin() const { return origin_; }
    Size cell() const { return cell_; }
    double gridW() const { return cell_.width; }
    double gridH() const { return cell_.height; }

    /// With signs: a point left of the origin has a negative column.
    GridId getIndexInPostion(Vec2 point) const;
    /// The centre of a cell.
    Vec2 getGridPostionInIndex(GridId index) const;
    /// The centre of the cell that holds a point.
    Vec2 getGridPosition(Vec2 point) const { return getGridPostionInIndex(getIndexInPostion(point)); }

    // A cell's record is made when first asked for, and lasts as long as the grid.

    /// The id has no signs, so a point left of or above the origin shares its record with its mirror image, and the
    /// centre is that of whichever was asked for first.
    const GridCell& gridInPosition(Vec2 point);
    /// The cell just inside a brick's bottom-left corner, which gives the brick its `gridId`.
    const GridCell& gridInsideCorner(Vec2 bottomLeft);
    const GridCell& gridInIndex(GridId index) { return genGrid(getGridPostionInIndex(index), index); }
    /// Makes the record of every cell whose centre lies in the area that starts at the origin.
    void cacheGrids(Size area);

    /// The square of cells that reaches `radius` cells from `id`, row by row.
    static std::vector<GridId> getRegion(GridId id, double radius);

    /// Draws the borders of the cells over the area that starts at the origin.
    void debugDraw(Group& parent, Size area) const;
    /// Draws dotted lines through the middles of those cells.
    void debugDrawSubGrid(Group& parent, Size area) const;

private:
    const GridCell& genGrid(Vec2 center, GridId id);

    Vec2 origin_;
    Size cell_;
    std::map<GridId, GridCell> blocks_;
};

}  // namespace tw::car
