/*
 * Works out where parts may lie, from the boxes, points and grid that it is given, and keeps no
 * state. Snapping turns a wanted point into a resting one. The overlap test starts with whole
 * boxes and goes down to single cells only where a brick has holes.
 */
#include "editor/rules/placement.h"

#include <algorithm>
#include <array>
#include <vector>

#include "frame/math/boxes.h"
#include "runtime/base/units.h"

namespace tw::editor {
namespace {

constexpr double brickMargin = 8;
constexpr double looseMargin = 16;       // of wheels and stickers
constexpr double wheelAllowance = 0.34;  // of the wheel's height

// Both grow with the grid's scale.
constexpr double overlapInset = 10;
constexpr double fitTolerance = 12;

// These tables must stay in ascending order, or the binary search in solidCells() misses holes.
constexpr std::array car2Holes{6, 7, 8, 14, 15, 16, 23, 24, 31, 32, 40};
constexpr std::array car3Holes{6, 7, 8, 9, 10, 17, 18, 19, 20, 27, 28, 29, 30, 38, 39, 40, 97, 106, 107};
constexpr std::array car4Holes{1, 2, 9, 10, 11, 19, 20, 28, 29, 30, 38, 39, 40};

bool reachesInto(const Footprint& holed, const Bounds& box, const car::BaseGrid& grid) {
    return std::ranges::any_of(solidCells(holed, grid),
                               [&](car::GridId cell) { return box.contains(grid.getGridPostionInIndex(cell)); });
}

bool shareACell(const Footprint& a, const Footprint& b, const car::BaseGrid& grid) {
    const auto cells = solidCells(a, grid);
    return std::ranges::find_first_of(cells, solidCells(b, grid)) != cells.end();
}

}  // namespace

bool isOnBoard(car::BlockType type, const Bounds& box, const Bounds& toolbar, const Bounds& screen) {
    const bool isBrick = type == car::BlockType::Block;
    // For wheels and stickers the margin counts twice against the toolbar, which shrinks here as
    // their own box does below, but only once against the screen.
    Bounds barred = isBrick ? toolbar : toolbar.grown(-looseMargin);
    if (type == car::BlockType::Wheel) barred.yMin += wheelAllowance * box.height();

    const Bounds core = box.grown(isBrick ? -brickMargin : -looseMargin);
    return !core.overlaps(barred) && checkBoxInBox(core, screen);
}

Vec2 snapBrick(Vec2 corner, const car::BaseGrid& grid) {
    // The corner lies where cells meet, so the grid is asked about the point half a cell to the
    // right and up, inside one cell. Taking the same offset off again leads back to a corner.
    const Vec2 toCellCenter{grid.gridW() / 2, -grid.gridH() / 2};
    return grid.getGridPosition(corner + toCellCenter) - toCellCenter;
}

Vec2 snapWheel(Vec2 point, const car::BaseGrid& grid) {
    // With cells 40 wide the step is 20: an offset of 50 is 2.5 steps, which round up to 3 and
    // give 60.
    const auto nearest = [](double offset, double step) { return roundHalfUp(offset / step) * step; };
    const Vec2 offset = point - grid.origin();
    return grid.origin() + Vec2{nearest(offset.x, grid.gridW() / 2), nearest(offset.y, grid.gridH() / 2)};
}

// For a box from x 100 to 130, a clearance of 50 and a finger at 400, the move is 400 - 150 = 250.
// The part then ends at 380, 20 short of the finger; a part wider than 50 would end right at it.
Vec2 offsetMove(const Bounds& box, Vec2 finger, Size clearance) {
    return finger -
           Vec2{std::max(box.xMax, box.xMin + clearance.width), std::max(box.yMax, box.yMin + clearance.height)};
}

std::span<const int> blockExcept(std::string_view partName) {
    if (car::fieldOf(partName, 2) != "car") return {};
    const std::string number = car::fieldOf(partName, 4);
    if (number == "2") return car2Holes;
    if (number == "3") return car3Holes;
    if (number == "4") return car4Holes;
    return {};
}

std::vector<car::GridId> solidCells(const Footprint& brick, const car::BaseGrid& grid) {
    const Vec2 half{grid.gridW() / 2, grid.gridH() / 2};
    // Half a cell inwards from the box's corners, the points lie well within the first and last
    // cells and not on a line between two.
    const car::GridId first = grid.getIndexInPostion(Vec2{brick.box.xMin, brick.box.yMin} + half);
    const car::GridId last = grid.getIndexInPostion(Vec2{brick.box.xMax, brick.box.yMax} - half);

    std::vector<car::GridId> cells;
    int number = 0;
    for (int row = first.row; row <= last.row; ++row) {
        for (int column = first.column; column <= last.column; ++column) {
            // The number goes up for holes too, and runs on from row to row: in a box 9 cells
            // wide, 10 is the first cell of the second row.
            if (!std::ranges::binary_search(brick.holes, ++number)) cells.push_back({row, column});
        }
    }
    return cells;
}

bool bricksOverlap(const Footprint& a, const Footprint& b, const car::BaseGrid& grid, double gridScale) {
    if (!a.box.overlaps(b.box)) return false;
    if (a.holes.empty() && b.holes.empty()) {
        return checkBoxIntersection2(a.box, b.box, overlapInset * gridScale, overlapInset * gridScale);
    }
    // With holes on one side only, the whole box of the other brick is held against the solid
    // cells, so it may stand in a hole.
    if (a.holes.empty()) return reachesInto(b, a.box, grid);
    if (b.holes.empty()) return reachesInto(a, b.box, grid);
    return shareACell(a, b, grid);
}

bool fitsOn(const Bounds& copy, const Bounds& place, double gridScale) {
    // The box of a small part turns inside out here, which comparing edge with edge does not mind.
    return checkBoxInBox2(copy, place, fitTolerance * gridScale);
}

}  // namespace tw::editor
