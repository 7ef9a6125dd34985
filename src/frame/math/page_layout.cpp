#include "frame/math/page_layout.h"

#include "runtime/base/error.h"

namespace tw::inline frame {

std::vector<PageSlot> layoutSetting(const Screen& screen, const PageGrid& grid, int count) {
    constexpr double slotShare = 0.9;
    require(grid.row > 0 && grid.column > 0, "a page needs rows and columns");
    const Size cell{grid.area.width() / grid.column, grid.area.height() / grid.row};

    std::vector<PageSlot> slots;
    for (int i = 0; i < count; ++i) {
        const int page = i / (grid.row * grid.column);
        const int row = i / grid.column % grid.row;
        const int column = i % grid.column;
        const double left = grid.area.xMin + page * grid.moveW.value_or(screen.RW);
        slots.push_back(
            {{left + (column + 0.5) * cell.width, grid.area.yMin + (row + 0.5) * cell.height}, cell * slotShare});
    }
    return slots;
}

}  // namespace tw::inline frame
