#include "car/views/board_lines.h"

#include "car/grids/base_grid.h"
#include "car/parts/config.h"

namespace tw::car {

Group& addBoardLines(App& app, Group& parent) {
    constexpr double lineAlpha = 0.1;
    const Screen& screen = app.screen;
    const BaseGrid wholeCells({screen.L, screen.T}, app.service<Config>().halfCell() * Config::subGridNumber);
    Group& lines = parent.add<Group>();
    wholeCells.debugDraw(lines, screen.size());
    wholeCells.debugDrawSubGrid(lines, screen.size());
    lines.setAlpha(lineAlpha);
    return lines;
}

}  // namespace tw::car
