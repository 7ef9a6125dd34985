/*
 * Lays a veil over the stage, a red-framed panel on it, and a grid of numbered buttons inside the
 * panel. Everything visible hangs under one overlay group, so removing that group clears the whole
 * board, both for the close button and for a picked number.
 */
#include "lab/scenes/test_level.h"

#include "frame/math/page_layout.h"
#include "frame/settings/assets.h"
#include "front/common/controls.h"
#include "runtime/display/text.h"

namespace tw::lab {
namespace {

constexpr int rows = 5;
constexpr int columns = 4;

ui::UiButton& addButton(App& app, Group& parent, std::string_view picture, Callback onRelease) {
    return ui::newButton(app, parent,
                         {.toolkit = ui::Toolkit::Older,
                          .defaultImage = image(picture),
                          .overImage = image(picture),
                          .overScale = 0.95,
                          .onEvent = ui::pressAndRelease([] {}, std::move(onRelease))});
}

}  // namespace

void createTestLevelList(App& app, std::function<void(int level)> callback) {
    const Screen& screen = app.screen;
    auto& overlay = app.engine.stage.add<Group>();
    front::addVeil(app, overlay, 0.2);

    auto& frame = overlay.add<Rect>(Size{screen.AW - 600, screen.AH - 400}, 36);
    frame.setPosition(screen.center());
    frame.setStrokeColor({1, 0, 0});
    frame.setStrokeWidth(20);
    const Bounds box = frame.contentBounds();

    auto& close = addButton(app, overlay, "/scene/draw/close.png", [&overlay] { overlay.removeSelf(); });
    close.setPosition({box.xMax - 0.1 * close.width(), box.yMin + 0.1 * close.height()});

    const PageGrid grid{.area = box.grown(-100), .row = rows, .column = columns};
    // The capture list of the button raises `level`, and the label after it reads the raised
    // value. The first slot therefore picks 1 and shows 1; creating the text before the button
    // would label it 0.
    for (int level = 0; const PageSlot& place : layoutSetting(screen, grid, rows * columns)) {
        auto& slot = overlay.add<Group>();
        slot.setPosition(place.center);
        // Each button keeps its own copy of `callback` and of its number, because this function
        // has long returned when a button is released.
        addButton(app, slot, "/scene/draw/ffffff.png", [&app, &overlay, callback, picked = ++level] {
            app.log.debug("{}", picked);
            overlay.removeSelf();
            callback(picked);
        });
        slot.add<Text>({.text = std::to_string(level), .fontSize = 64, .color = {1, 0.5, 0}});
    }
}

}  // namespace tw::lab
