/*
 * Builds a strip of brick and wheel lists with panels for colour, wheel size and category, and
 * turns icons picked from the lists into parts on the board. A choice of category goes through
 * selectCategory, which slides the side panels and changes the visible list while the strip is out
 * of view. The slides end later than the choice that began them, so their callbacks read
 * currentBricks_ afresh. During a drag the hooks hand the part to rules_, which decides where it
 * may lie.
 */
#include "attic/toolbar/older_toolbar.h"

#include "editor/panels/layout_image.h"
#include "editor/scaling/part_scale.h"
#include "editor/scaling/scale_control.h"

namespace tw::attic {
namespace {

// The values are the ids that the select panel sends and also the places of the lists in
// bricksGroup_, counted from 1. Changing one means changing the order in addLists too.
enum Category { Bricks = 1, Wheels };

// Design units.
constexpr double listOverhang = 30;
constexpr double listHeight = 267;
constexpr ui::ListPadding listMargins{150, 100};

// Time for one way only: a change of category takes 150 ms out and 150 ms in.
constexpr Milliseconds swapTime = 150ms;
constexpr Milliseconds panelTime = 200ms;

void slide(const editor::Drawer& panel, bool in) {
    if (in) {
        panel.show({.time = panelTime});
    } else {
        panel.hide({.time = panelTime});
    }
}

}  // namespace

// The first call fixes the base scale, and later ones work from that base and not from the present
// scale. Repeated settings therefore do not add up.
void setScaleValue(car::OutlineGroup& part, double setting) {
    if (!part.initScaleValue) part.initScaleValue = part.xScale();
    part.setScale(editor::scaleFor(*part.initScaleValue, setting));
    part.scaleOutline();
}

// The answer is a difference of scales, not the setting that setScaleValue takes: with a first
// scale of 0.5 and a present one of 0.6 it is 0.1.
double getScaleValue(const car::OutlineGroup& part, std::optional<double> scale) {
    return part.initScaleValue ? scale.value_or(part.xScale()) - *part.initScaleValue : 0;
}

// getBounds reads base_, which is made after rules_, so the callback must not be called while
// rules_ is being constructed.
Toolbar::Toolbar(Parent parent, editor::Workbench& bench, Options options)
    : PartSource(parent, bench),
      options_(std::move(options)),
      rules_(bench, [this] { return getBounds(); }),
      layoutGroup_(add<Group>()),
      base_(bench.app.images.newImageRect(layoutGroup_, editor::layoutImage("ui1"))),
      bricksGroup_(layoutGroup_.add<Group>()),
      colorPanel_(add<editor::ColorPanel>(bench.app, bench.sndMgr)),
      wheelPanel_(add<editor::WheelPanel>(bench.app, bench.sndMgr)),
      selectPanel_(add<editor::SelectPanel>(bench.app, bench.sndMgr, editor::SelectPanel::Icons::Blocks)) {
    const Screen& screen = bench.app.screen;
    base_.setWidth(screen.RW);
    base_.setPosition({screen.CX, screen.T + base_.height() / 2});
    for (car::PartView* part : bench.buildGroup->parts()) makeDraggable(*part);

    placePanels();
    addLists();
    selectPanel_.attachSelect([this](int id) { selectCategory(id); });
    // The local bounds take in the panels and lists, so these must be in place before the centre
    // is taken.
    setPosition(-localBounds().center());

    stripDrawer_.emplace(layoutGroup_, bench.transMgr, Vec2{0, layoutGroup_.height()});
    // Its own width would leave a panel's edge on the screen.
    const auto outOfView = [&](const Group& panel) { return Vec2{screen.R - panel.x() - panel.localBounds().xMin, 0}; };
    // With the screen's right edge at 1000, a panel at x 920 and its xMin at -100, the offset is
    // 180: its left edge goes from 820 to 1000.
    colorDrawer_.emplace(colorPanel_, bench.transMgr, outOfView(colorPanel_));
    wheelDrawer_.emplace(wheelPanel_, bench.transMgr, outOfView(wheelPanel_));
    wheelDrawer_->startHidden();
    if (!options_.isShow) colorDrawer_->startHidden();
}

const Bounds& Toolbar::getBounds() {
    // The box of the whole toolbar also takes in what rises above the strip, so its top is
    // replaced by that of base_. The result is kept, and later moves of the toolbar do not change
    // it.
    if (!bounds_) {
        bounds_ = contentBounds();
        bounds_->yMin = base_.contentBounds().yMin;
    }
    return *bounds_;
}

void Toolbar::scroll() {
    for (ui::DragableScrollView* list : lists_) list->roll(500ms, 1000ms);
}

void Toolbar::placePanels() {
    const Screen& screen = bench_.app.screen;
    // The strip's lower edge, as the constructor has laid the strip with its top at screen.T. The
    // width and height of base_ must be final by now.
    const double foot = screen.T + base_.height();
    for (Group* panel : std::initializer_list<Group*>{&colorPanel_, &wheelPanel_}) {
        panel->setPosition({screen.R - 0.8 * panel->width(), foot - 0.5 * panel->height()});
    }
    selectPanel_.setPosition({screen.L + 0.45 * selectPanel_.width(), foot - 0.47 * selectPanel_.height()});
}

void Toolbar::addLists() {
    // The cast is unchecked: list "1" must have a PartList as its handle group. The order of the
    // calls below gives each category its child, with the three wheel lists sharing the second
    // one.
    auto& bricks = static_cast<editor::PartList&>(addList(bricksGroup_, "1").handleGroup());
    auto& wheels = bricksGroup_.add<editor::WheelLists>();
    for (const std::string_view id : {"2_1", "2_2", "2_3"}) addList(wheels, id);
    addList(bricksGroup_, "3");
    addList(bricksGroup_, "4");
    showCurrentCategory();

    // The listeners refer to the display objects themselves, which must live for as long as the
    // panels can call them.
    colorPanel_.attachSelect([&bricks](std::string_view color) { bricks.showColor(color); });
    colorPanel_.randomInitColor();
    wheelPanel_.attachSelect([&wheels](int id) { wheels.showList(id); });
}

ui::DragableScrollView& Toolbar::addList(Group& parent, std::string_view id) {
    const Screen& screen = bench_.app.screen;
    // Each list gets this same box, so visibility alone decides which of them is seen.
    const Bounds box{screen.L - screen.ppi(listOverhang), screen.T, screen.R, screen.T + screen.ppi(listHeight)};
    const ui::ListPadding margins{screen.ppi(listMargins.before), screen.ppi(listMargins.after)};
    auto& list = editor::createScrollView(bench_.app, parent, box.size(), id, margins);
    list.attachAllTouchCallBack([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended && options_.releaseHiddenDetect) options_.releaseHiddenDetect();
    });
    offer(list);
    list.setPosition(box.center());
    return *lists_.emplace_back(&list);
}

void Toolbar::selectCategory(int id) {
    currentBricks_ = id;
    if (options_.isShow) {
        slide(*colorDrawer_, id == Bricks);
        slide(*wheelDrawer_, id == Wheels);
    }
    // The list may still be visible because a swap away from it has not got that far. From 1 to 3
    // and quickly back to 1, this returns early, and the pending swap then shows list 1 again.
    if (bricksGroup_.child(id - 1).isVisible()) return;

    // Another category may be chosen while the strip is on its way.
    const auto arrived = [this] {
        // Without the colour panel, this is the only place that brings the wheel panel in.
        if (currentBricks_ == Wheels) slide(*wheelDrawer_, true);
    };
    const auto swap = [this, arrived] {
        showCurrentCategory();
        stripDrawer_->show({.time = swapTime, .onComplete = arrived});
    };
    stripDrawer_->hide({.time = swapTime, .onComplete = swap});
}

void Toolbar::showCurrentCategory() {
    // The counter goes up before it is compared, so child 0 answers to category 1.
    for (int id = 0; DisplayObject * category : bricksGroup_.childView()) category->setVisible(++id == currentBricks_);
}

car::PartView* Toolbar::createPart(editor::PartIcon& icon) {
    if (car::getBlockType(icon.name) == car::BlockType::Block) {
        // The catalogue measures bricks in half cells, and the grid here is of whole ones.
        return &bench_.config.createMeshBlock(*bench_.tempGroup, icon.name, bench_.grids.cell() * 0.5);
    }
    auto& part = bench_.tempGroup->add<car::OutlineGroup>(bench_.app, icon.name);
    // The scale must be set before setScaleValue, whose first call keeps it as the base for all
    // later settings.
    part.setScale(car::getBlockScaleExt(icon.name) * bench_.config.getBlockScale(bench_.buildGroup->gridScale));
    setScaleValue(part, 0);
    part.setOutlineVisible(false);
    if (bench_.scaleControl) bench_.scaleControl->setCurrentScaleTarget(part);
    return &part;
}

void Toolbar::beginDrag(car::PartView& part, Vec2 finger) {
    rules_.checkOrder(part);
    rules_.begin(part, finger);
}

void Toolbar::onDrop(car::PartView& part, Vec2) {
    // The listener hears of the release before the rules settle where the part ends up.
    if (options_.releaseHiddenDetect) options_.releaseHiddenDetect();
    rules_.ended(part);
}

}  // namespace tw::attic
