/*
 * Runs a strip of part lists with tabs, and makes and drops the parts dragged from it. Choosing a
 * tab lowers the strip, swaps the visible list while it is down and raises it again. The current
 * id and the up flag are set before any slide starts, and the slide's callback reads them when it
 * ends, so the latest choice wins. A drag hides the page's controls, and the drop brings them back
 * and checks whether the car is complete.
 */
#include "editor/toolbars/free_toolbar.h"

#include "editor/lists/layout_lists.h"
#include "editor/scaling/scale_control.h"

namespace tw::editor {
namespace {

// 30 past each side of the safe area.
constexpr Toolbar::Strip strip{.shownShare = 0.8, .left = -30, .right = 30};
constexpr double tabsOffScreen = 50;

// Design units.
constexpr double listOverhang = 30;
constexpr ui::ListPadding listMargins{150, 100};

constexpr Milliseconds swapTime = 150ms;
constexpr Milliseconds rollDelay = 500ms;
constexpr Milliseconds rollTime = 1000ms;

/// The tabs stand on the strip, where they hide none of its icons.
SelectPanel& addSelectPanel(Toolbar& toolbar, const Workbench& bench, SelectPanel::Icons icons) {
    // A panel 150 wide is centred 25 right of the screen's edge, so its left 50 lie outside.
    auto& panel = toolbar.add<SelectPanel>(bench.app, bench.sndMgr, icons);
    panel.setPosition(
        {bench.app.screen.L + panel.width() / 2 - tabsOffScreen, toolbar.getBounds().yMin - panel.height() / 2});
    return panel;
}

}  // namespace

FreeToolbar::FreeToolbar(Parent parent, Workbench& bench, Rules& rules, Page& page, const Options& options)
    : Toolbar(parent, bench, rules, strip),
      selectPanel_(addSelectPanel(*this, bench, options.icons)),
      selectDrawer_(selectPanel_, bench.transMgr, {-selectPanel_.width(), 0}),
      page_(page),
      freshScale_(options.freshScale),
      stripDrawer_(layoutGroup(), bench.transMgr, {0, getBounds().height()}) {
    // The order of the layouts gives the ids: the first becomes id 1 at index 0. The lists must
    // exist before one of them is shown.
    for (const std::string_view layout : options.layouts) addList(layout);
    showCurrentList();
    stripDrawer_.startHidden();
    selectPanel_.attachSelect([this](int id) { selectList(id); });
}

void FreeToolbar::addList(std::string_view layout) {
    const Screen& screen = bench_.app.screen;
    const Bounds box{screen.L - screen.ppi(listOverhang), getBounds().yMin, screen.R, getBounds().yMax};
    const ui::ListPadding margins{screen.ppi(listMargins.before), screen.ppi(listMargins.after)};
    auto& list = createScrollViewFromPSD(bench_.app, layoutGroup(), box.size(), layout, margins);
    list.setPosition(box.center());
    offer(list);
    lists_.push_back(&list);
}

PartList& FreeToolbar::partList(int id) const {
    // Ids start at 1, and at() throws for one outside the lists.
    return static_cast<PartList&>(lists_.at(id - 1)->handleGroup());
}

void FreeToolbar::show() {
    showStrip();
    selectDrawer_.show();
}

bool FreeToolbar::showStrip(Callback onArrival) {
    isUp_ = true;
    showCurrentList();  // this may cut a change of list short
    return stripDrawer_.show({.onComplete = std::move(onArrival)});
}

void FreeToolbar::hide() {
    // The flag falls before the slide. If the strip is already going down for a change of list,
    // the end of that change then finds it false and does not raise the strip again.
    isUp_ = false;
    stripDrawer_.hide();
    hidePanel();
}

void FreeToolbar::scroll() {
    for (ui::DragableScrollView* list : lists_) list->roll(rollDelay, rollTime);
}

void FreeToolbar::selectList(int id) {
    currentSelectId_ = id;
    bench_.scaleControl->makeScaleSliderVisible(false);
    // Going from list 1 to 2 and back before the strip is down ends here, since list 1 is still
    // visible. The pending swap then reads id 1 and raises the same list.
    if (lists_.at(id - 1)->isVisible()) return;

    // The swap looks up the current id when it runs. Tabs 2 and 3 touched in quick succession
    // therefore lead straight to list 3.
    const auto swap = [this] {
        showCurrentList();
        if (isUp_) stripDrawer_.show({.time = swapTime});
    };
    stripDrawer_.hide({.time = swapTime, .onComplete = swap});
}

void FreeToolbar::showCurrentList() {
    for (int id = 0; ui::DragableScrollView * list : lists_) list->setVisible(++id == currentSelectId_);
}

void FreeToolbar::makeTargetScalable(car::OutlineGroup& target) const {
    // With a fresh scale of 0.85 and factors of 1.2 and 1, the initial value is 1.02.
    target.initScaleValue = freshScale_ * car::getBlockScaleExt(target.name) * bench_.config.getWheelOrPasterScale();
}

car::PartView* FreeToolbar::createPart(PartIcon& icon) {
    // Bricks are built to the grid's cell and return early, so they never become the target of the
    // scale slider. Every other part does.
    if (car::getBlockType(icon.name) == car::BlockType::Block) {
        car::PartView& brick = bench_.config.createMeshBlock(*bench_.tempGroup, icon.name, bench_.grids.cell());
        brick.isTooSmall |= car::Config::isFreeOffset;
        return &brick;
    }
    auto& part = bench_.tempGroup->add<car::OutlineGroup>(bench_.app, icon.name);
    part.isTooSmall = car::Config::isFreeOffset;
    part.isNewest = part.blockType == car::BlockType::Wheel;
    // This must come before setScale, which reads the optional value that it fills.
    makeTargetScalable(part);
    part.setScale(*part.initScaleValue);
    bench_.scaleControl->setCurrentScaleTarget(part);
    return &part;
}

void FreeToolbar::onFirstMove(car::PartView& part, Vec2 finger) {
    // A new part jumps from its icon to the finger; one on the board must not.
    DragState& state = DragState::of(part);
    if (state.wasPlaced) state.grip = finger;
}

void FreeToolbar::onDrop(car::PartView& part, Vec2 finger) {
    page_.show();
    // The rules deal with the drop first, so that the completeness check sees the car as the drop
    // left it.
    rules_.ended(part, finger);
    page_.setCanGoToNextStep(rules_.checkCarComplete());
}

}  // namespace tw::editor
