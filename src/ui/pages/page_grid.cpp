/*
 * Works out where a cell's centre lies and which page a drag ends on. The constructor derives cell
 * size, gap and boundary once, and later calls just read them. Offsets along the axis run
 * negative: page 1 rests at 0, page 3 at minus two page steps.
 */
#include "ui/pages/page_grid.h"

#include "runtime/base/error.h"

namespace tw::ui {
namespace {

/// The share of a page that a drag must exceed to turn it.
constexpr double turningShare = 0.15;

}  // namespace

PageGrid::PageGrid(Size page, int rows, int columns, const Paddings& paddings, Direction direction)
    : rows_(rows), columns_(columns), direction_(direction), pageStep_(along(direction, page)) {
    require(rows > 0 && columns > 0, "a paged view needs at least one row and one column");
    const Bounds view = Bounds::around({}, page);
    const Bounds area{view.xMin + paddings.left, view.yMin + paddings.top, view.xMax - paddings.right,
                      view.yMax - paddings.bottom};
    cell_ = {paddings.cellW.value_or(area.width() / columns), paddings.cellH.value_or(area.height() / rows)};

    // One gap serves both axes, and the cells are centred in what it leaves over.
    const Size spare{area.width() - columns * cell_.width, area.height() - rows * cell_.height};
    // Cells of 100 by 100 in three columns and two rows leave 400 by 600 of an area of 700 by 800.
    // The gap is the smaller of 400 / 4 and 600 / 3, and the paddings become 100 and 250.
    gap_ = std::min(spare.width / (columns + 1), spare.height / (rows + 1));
    boundary_ = {area, (spare.width - (columns - 1) * gap_) / 2, (spare.height - (rows - 1) * gap_) / 2};
}

Vec2 PageGrid::centerOf(int cellId) const {
    const int place = (cellId - 1) % cellsPerPage();
    const int row = place / columns_;
    const int column = place % columns_;
    const Vec2 onPage{boundary_.xMin + boundary_.paddingX + cell_.width / 2 + column * (cell_.width + gap_),
                      boundary_.yMin + boundary_.paddingY + cell_.height / 2 + row * (cell_.height + gap_)};
    return onPage - stride(direction_, offsetOf(pageOf(cellId)));
}

int PageGrid::pageAfterDrag(double offset, double dragged, int pages) const {
    // From page 2, a drag of -0.2 steps rests at -1.2, whose floor of -2 gives page 3. A drag of
    // -0.1 also gives 3 here, but is too short to turn and falls back to 2.
    const int laterPage = 1 - static_cast<int>(std::floor(offset / pageStep_));
    const bool turns = std::abs(dragged) > turningShare * pageStep_;
    const bool toEarlierPage = turns ? dragged > 0 : dragged < 0;
    return std::clamp(toEarlierPage ? laterPage - 1 : laterPage, 1, std::max(pages, 1));
}

}  // namespace tw::ui
