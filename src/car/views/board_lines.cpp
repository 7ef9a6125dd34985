#include "car/views/board_lines.h"

#include "car/grids/base_grid.h"
#include "car/parts/config.h"
#include "runtime/display/snapshot.h"

namespace tw::car {

namespace {

/// The lines are drawn onto the picture a share at a time, one share a step, as all of them at once would take a
/// frame that a child sees stall.
constexpr size_t shares = 4;

/// Moves the next share of the lines that wait into the picture's canvas and draws them onto it; the rest follow a
/// step later, and then the picture shows. The lines keep their places, as a share stands where the whole stood.
void drawShare(App& app, Snapshot& picture, Group& waiting, size_t perShare) {
    Group& share = picture.canvas().add<Group>();
    share.setPosition(waiting.position());
    share.setAlpha(waiting.alpha());
    for (size_t moved = 0; moved < perShare && waiting.numChildren() > 0; ++moved) share.insert(waiting.child(0));
    picture.invalidateCanvas();
    if (waiting.numChildren() == 0) {
        waiting.removeSelf();
        picture.setVisible(true);
        return;
    }
    app.engine.timers.after(stepTime, picture.whileAlive([&app, &picture, &waiting, perShare] {
        drawShare(app, picture, waiting, perShare);
    }));
}

}  // namespace

DisplayObject& addBoardLines(App& app, Group& parent) {
    constexpr double lineAlpha = 0.1;
    const Screen& screen = app.screen;
    const BaseGrid wholeCells({screen.L, screen.T}, app.service<Config>().halfCell() * Config::subGridNumber);

    // Drawn once into a picture: as shapes, the dashes would be some sixty thousand triangles in every frame.
    auto& picture = parent.add<Snapshot>(screen.size());
    picture.setPosition(screen.bounds().center());
    picture.setCanvasMode(CanvasTexture::Mode::Discard);
    // Only whole: a frame with some of the lines would show a board that is not there.
    picture.setVisible(false);
    // The lines wait out of sight among the picture's own objects, and so live as long as it, until their share is
    // drawn.
    Group& waiting = picture.group().add<Group>();
    waiting.setVisible(false);
    waiting.setPosition(-picture.position());
    wholeCells.debugDraw(waiting, screen.size());
    wholeCells.debugDrawSubGrid(waiting, screen.size());
    waiting.setAlpha(lineAlpha);
    const size_t perShare = (waiting.numChildren() + shares - 1) / shares;
    // Not in the frame that builds the page, which has enough to do: two steps on, as the page may be built
    // before the first of them or inside it.
    app.engine.timers.after(2 * stepTime, picture.whileAlive([&app, &picture, &waiting, perShare] {
        drawShare(app, picture, waiting, perShare);
    }));
    return picture;
}

}  // namespace tw::car
