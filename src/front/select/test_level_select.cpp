/*
 * Lays a 7 by 7 board of numbered buttons over the stage and reports the one that is pressed.
 * Veil, frame, close button and numbers share one group, so removing that group takes the whole
 * picker down. Closing it makes no callback.
 */
#include "front/select/test_level_select.h"

#include "frame/math/page_layout.h"
#include "front/common/controls.h"
#include "runtime/display/shapes.h"

namespace tw::front {
namespace {

constexpr int numbersASide = 7;
constexpr double screenMargin = 200;
constexpr double boardMargin = 100;

void addBoard(App& app, Group& picker, const Bounds& box) {
    Rect& board = picker.add<Rect>(box.size(), 36);
    board.setPosition(box.center());
    board.setStrokeColor({1, 0, 0});
    board.setStrokeWidth(20);

    ui::UiButton& close = addCloseButton(app, picker, ui::pressAndRelease({}, [&picker] { picker.removeSelf(); }));
    close.setPosition({box.xMax - 0.3 * close.width(), box.yMin + 0.3 * close.height()});
}

}  // namespace

void createTestLevelList(App& app, std::function<void(int level)> callback) {
    Group& picker = app.engine.stage.add<Group>();
    addVeil(app, picker, 0.2);
    // Negative growth shrinks a box: the board lies 200 inside the screen, and the grid another
    // 100 inside the board.
    const Bounds board = app.screen.bounds().grown(-screenMargin);
    addBoard(app, picker, board);

    const PageGrid grid{.area = board.grown(-boardMargin), .row = numbersASide, .column = numbersASide};
    int level = 0;
    for (const PageSlot& slot : layoutSetting(app.screen, grid, numbersASide * numbersASide)) {
        // The capture raises `level` before the label below reads it, so button and callback
        // agree, from 1 to 49. `callback` is copied because the parameter is gone by the time of a
        // press.
        const auto pick = [&picker, callback, picked = ++level] {
            picker.removeSelf();
            callback(picked);
        };
        ui::newButton(app, picker,
                      {.toolkit = ui::Toolkit::Older,
                       .defaultImage = image("/scene/select/ui6-heidian-2.png"),
                       .overScale = 1,
                       .onEvent = ui::pressAndRelease({}, pick),
                       .position = slot.center,
                       .text = std::to_string(level),
                       .style = {.size = 108, .textColor = {0, 0, 1, 0.8}}});
    }
}

}  // namespace tw::front
