/*
 * Adds a colour panel to the four-list toolbar and runs its first entrance. A touch on the hint,
 * or skipHint, leads to open, which slides in the strip and the tabs, rolls the lists, and lets
 * the colours follow once the strip has arrived. After that the colours come and go with the
 * chosen list, and a chosen colour goes to bricks and windows alike.
 */
#include "editor/toolbars/block_toolbar.h"

#include "frame/settings/assets.h"
#include "runtime/display/sprite.h"

namespace tw::editor {
namespace {

constexpr double freshWheelScale = 0.85;
constexpr Milliseconds colorSwapTime = 200ms;

// The entrance.
constexpr Milliseconds stripEntranceTime = 300ms;
constexpr Milliseconds colorEntranceDelay = 1000ms;
constexpr Milliseconds entranceTime = 2000ms;

ColorPanel& addColorPanel(Toolbar& toolbar, const Workbench& bench) {
    auto& panel = toolbar.add<ColorPanel>(bench.app, bench.sndMgr);
    panel.setPosition({bench.app.screen.R - panel.width() / 2, toolbar.getBounds().yMax - panel.height() / 2});
    return panel;
}

Sprite& addHand(App& app, Group& parent) {
    const auto sheet = app.images.getSheet(image(fmt::format("/sprite/{}hand.png", app.config.desktopPrefix)));
    const Sprite::Sequence walking{.name = "walking", .frames = {1, 2, 3, 4, 5, 6, 7}, .time = 700ms};
    auto& hand = parent.add<Sprite>(sheet, std::vector{walking});
    hand.play();
    return hand;
}

}  // namespace

// The drawer takes the panel's present position as its rest, so the panel must be placed before
// the drawer is made, and startHidden must come after both.
BlockToolbar::BlockToolbar(Parent parent, Workbench& bench, Rules& rules, Page& page)
    : FreeToolbar(
          parent, bench, rules, page,
          {.layouts = {"1", "2", "3", "4"}, .icons = SelectPanel::Icons::Blocks, .freshScale = freshWheelScale}),
      colorPanel_(addColorPanel(*this, bench)),
      colorDrawer_(colorPanel_, bench.transMgr, {colorPanel_.width(), 0}) {
    // The colours stand over the right end of the strip, so its last part must come to rest before them.
    for (const int colored : {Bricks, Windows}) list(colored).getPadding().after += colorPanel_.width();
    colorPanel_.attachSelect([this](std::string_view color) { selectColor(color); });
    colorPanel_.randomInitColor();
    colorDrawer_.startHidden();
}

void BlockToolbar::createHint(Group& page, Callback onOpened) {
    const Screen& screen = bench_.app.screen;
    const Bounds tabs = selectPanel_.contentBounds();
    auto& hint = page.add<Group>();
    hint.add<TouchArea>(Bounds{screen.L, tabs.yMin, screen.L + tabs.width(), screen.B});
    Sprite& hand = addHand(bench_.app, hint);
    hand.setPosition({tabs.xMax - 0.55 * hand.width(), tabs.yMax - hand.height() / 2});

    // The touch goes on to the tab beneath.
    bench_.app.touchRecord.addFunctionListener(hint, [this, &hint, onOpened](const TouchEvent& event) {
        if (event.phase != TouchPhase::Began) return false;
        hint.removeSelf();
        open(onOpened);
        return false;
    });
}

void BlockToolbar::skipHint(Callback onOpened) {
    selectPanel_.selectByIndex(Bricks);
    open(std::move(onOpened));
}

// The strip slides for 300 ms, the colours wait 1000 ms more and slide for 300 ms, so they rest at
// about 1600 ms. The report at 2000 ms therefore comes after all of it.
void BlockToolbar::open(Callback onOpened) {
    show(colorEntranceDelay);
    scroll();
    bench_.timerMgr.setTimeout(stripEntranceTime, [this] { hasEntered_ = true; });
    bench_.timerMgr.setTimeout(entranceTime, std::move(onOpened));
}

void BlockToolbar::show(Milliseconds colorPanelDelay) {
    const auto showColors = [this](Milliseconds delay) {
        if (isColored()) colorDrawer_.show({.delay = delay});
    };
    // A strip that is already up never calls back, so the colours are then shown from here,
    // without the delay. Otherwise they wait for its arrival, and isColored is asked at that time,
    // for the list chosen by then.
    if (!showStrip(std::bind_front(showColors, colorPanelDelay))) showColors(0ms);
    selectDrawer_.show();
}

void BlockToolbar::hidePanel() {
    FreeToolbar::hidePanel();
    colorDrawer_.hide();
}

void BlockToolbar::setPanelsToTop(Group& page) {
    FreeToolbar::setPanelsToTop(page);
    page.insert(colorPanel_);
}

// The test must precede the base call, which overwrites the current id. During the entrance with
// list 1 current, a touch on tab 1 leaves the colours to the strip's arrival, while a touch on tab
// 4 brings them in from here.
void BlockToolbar::selectList(int id) {
    // A change of list cuts the strip's entrance short, which then no longer brings the colours in.
    const bool isLeftToEntrance = !hasEntered_ && id == currentSelectId();
    FreeToolbar::selectList(id);
    if (isLeftToEntrance || !isUp()) return;
    if (isColored()) {
        colorDrawer_.show({.time = colorSwapTime});
    } else {
        colorDrawer_.hide({.time = colorSwapTime});
    }
}

// Both lists change together, so going from bricks to windows keeps the colour. While wheels or
// lights are current, a colour is ignored.
void BlockToolbar::selectColor(std::string_view color) {
    if (!isColored()) return;
    partList(Bricks).showColor(color);
    partList(Windows).showColor(color);
}

}  // namespace tw::editor
