#include "car/views/board_lines.h"

#include "car/grids/base_grid.h"
#include "car/parts/config.h"
#include "runtime/display/snapshot.h"

namespace tw::car {

DisplayObject& addBoardLines(App& app, Group& parent) {
    constexpr double lineAlpha = 0.1;
    const Screen& screen = app.screen;
    const BaseGrid wholeCells({screen.L, screen.T}, app.service<Config>().halfCell() * Config::subGridNumber);

    // Drawn once into a picture: as shapes, the dashes would be some sixty thousand triangles in every frame.
    auto& picture = parent.add<Snapshot>(screen.size());
    picture.setPosition(screen.bounds().center());
    picture.setCanvasMode(CanvasTexture::Mode::Discard);
    Group& lines = picture.canvas().add<Group>();
    lines.setPosition(-picture.position());
    wholeCells.debugDraw(lines, screen.size());
    wholeCells.debugDrawSubGrid(lines, screen.size());
    lines.setAlpha(lineAlpha);
    // Not in the frame that builds the page, which has enough to do: two steps on, as the page may be built
    // before the first of them or inside it.
    app.engine.timers.after(2 * stepTime, picture.whileAlive([&picture] { picture.invalidateCanvas(); }));
    return picture;
}

}  // namespace tw::car
