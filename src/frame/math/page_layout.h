#pragma once

#include <optional>
#include <vector>

#include "frame/settings/screen.h"

namespace tw::inline frame {

struct PageGrid {
    Bounds area;  ///< of the first page
    int row = 1;
    int column = 1;
    std::optional<double> moveW;  ///< from one page to the next; the screen's width by default
};

struct PageSlot {
    Vec2 center;
    Size size;
};

/// `count` slots, row by row and page after page to the right, each a little smaller than its cell.
std::vector<PageSlot> layoutSetting(const Screen& screen, const PageGrid& grid, int count);

}  // namespace tw::inline frame
