#include "car/views/board_lines.h"

#include <numeric>

#include "car/grids/base_grid.h"
#include "car/parts/config.h"
#include "graphics/lines/dotted_line.h"
#include "runtime/display/snapshot.h"

namespace tw::car {

namespace {

/// The lines are drawn onto the picture a share at a time, one share a step, as all of them at once would take a
/// frame that a child sees stall.
constexpr size_t shares = 4;

/// How many of the waiting lines each share takes, in their order, so that the shares cost about the same: a solid
/// line costs what one dash does, and the dotted lines, which come last, are most of the work.
std::vector<size_t> shareSizes(const Group& waiting) {
    std::vector<double> weights;
    for (size_t i = 0; i < waiting.numChildren(); ++i) {
        const auto* dotted = dynamic_cast<const graphics::DottedLine*>(&waiting.child(i));
        weights.push_back(dotted ? std::max(dotted->dashes(), 1) : 1);
    }
    const double whole = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<size_t> sizes(shares, 0);
    double before = 0;
    for (const double weight : weights) {
        // A line goes to the share in which the middle of its cost falls.
        const auto share = static_cast<size_t>((before + weight / 2) / whole * shares);
        ++sizes[std::min(share, shares - 1)];
        before += weight;
    }
    return sizes;
}

/// Moves the next share of the lines that wait into the picture's canvas and draws them onto it; the rest follow a
/// step later, and then the picture shows. The lines keep their places, as a share stands where the whole stood.
void drawShare(App& app, Snapshot& picture, Group& waiting, std::vector<size_t> sizes, size_t next) {
    Group& share = picture.canvas().add<Group>();
    share.setPosition(waiting.position());
    share.setAlpha(waiting.alpha());
    const bool isLast = next + 1 == sizes.size();
    const size_t taken = isLast ? waiting.numChildren() : std::min(sizes[next], waiting.numChildren());
    for (size_t moved = 0; moved < taken; ++moved) share.insert(waiting.child(0));
    picture.invalidateCanvas();
    if (isLast) {
        waiting.removeSelf();
        picture.setVisible(true);
        return;
    }
    app.engine.timers.after(stepTime, picture.whileAlive([&app, &picture, &waiting, sizes, next] {
        drawShare(app, picture, waiting, sizes, next + 1);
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
    // Not in the frame that builds the page, which has enough to do: two steps on, as the page may be built
    // before the first of them or inside it.
    app.engine.timers.after(2 * stepTime, picture.whileAlive([&app, &picture, &waiting, sizes = shareSizes(waiting)] {
        drawShare(app, picture, waiting, sizes, 0);
    }));
    return picture;
}

}  // namespace tw::car
