/*
 * Shows two list views at work. The first scene fills a strip with cards, makes a new picture when
 * a card is pulled out and moves it to a group of its own when dropped. The second shows pages of
 * labelled cells, with or without a delete button. A deletion slides the following cells back by
 * one place, and a timer then has the view adjust its number of cells; until then labels_ is one
 * shorter than the view's cells.
 */
#include "lab/scenes/list_demos.h"

#include "frame/display/colors.h"
#include "frame/display/object_note.h"
#include "frame/settings/assets.h"
#include "ui/buttons/label.h"
#include "ui/buttons/widget.h"

namespace tw::lab {
namespace {

constexpr int recordCount = 50;
constexpr double frameWidth = 20;
constexpr double cardSide = 160;
constexpr Milliseconds glideTime = 200ms;

struct CardRecord {
    std::string name = "t1";
    std::string thumPath = image("/scene/scene/t1.png");
    // Takes its value from thumPath, so it must stay declared after it; a record given another
    // thumPath gets the same tiedPath unless that is set too.
    std::string tiedPath = thumPath;
    int id = 0;
    bool lock = false;
};

Group& addCard(App& app, Group& parent, const CardRecord& record) {
    auto& card = parent.add<Group>();
    card.add<Rect>(Size{cardSide, cardSide});
    app.images.newImageRect(card, record.thumPath).setScale(0.5);
    ui::addText(card, std::to_string(record.id), {.size = 64, .textColor = hexColor("#00ff45ff")});
    // The record travels with the card, because the renderer for the dragged picture is given
    // nothing but the card.
    noteOn<CardRecord>(card) = record;
    return card;
}

}  // namespace

void DragListScene::onCreate() {
    addPlainBackground(*this);
    addTopLeftButton(view(), "/scene/common/btn_back", [this] { returnToTestHome(app); });
    auto& listGroup = view().add<Group>();
    // Added after the list's group, so that dropped pictures lie in front of the strip.
    auto& dropGroup = view().add<Group>();

    auto& list = addDragListView(
        listGroup, {.size = {app.screen.AW - 600, cardSide}, .recordNum = recordCount, .padding = {60, 60}});
    list.setPosition(app.screen.center());
    list.attachCardRender([this](int id, ui::DragableScrollView& strip) -> Group& {
        return addCard(app, strip.handleGroup(), {.id = id});
    });
    list.attachNewCardRender([this](DisplayObject& card) {
        const CardRecord& record = noteOn<CardRecord>(card);
        auto& picture = app.images.newImageRect(view(), record.tiedPath);
        noteOn<CardRecord>(picture) = record;
        return &picture;
    });
    list.onDragRelease([&dropGroup](DisplayObject& picture) {
        dropGroup.insert(picture);
        return true;
    });
    list.render();
    list.setSeparate(20);
    list.showStroke(true, frameWidth);
    list.setReleaseEvent(false);
}

void RemovablePagerScene::onCreate() {
    // Without this, creating the scene a second time would append to the old labels.
    labels_.clear();
    for (int number = 1; number <= recordCount; ++number) labels_.push_back(fmt::format("[{}]", number));

    addPlainBackground(*this);
    addTopLeftButton(view(), "/scene/common/btn_back", [this] { returnToTestHome(app, info.pageNo); });
    pages_ = addSlideViewWithNumberPager(view(), recordCount);
    pages_->setLazyLoading(true);
    pages_->setPosition(app.screen.center());
    pages_->showStroke(true, frameWidth);

    renderers_.emplace([this] { useCells(false); }, [this] { useCells(true); });
    // The first brackets pick a renderer and the second run it. One has to be attached before
    // render() asks for cells.
    renderers_->toggle()();
    pages_->render();
    addToggleButton();
}

void RemovablePagerScene::addToggleButton() {
    const auto toggle = [this] {
        renderers_->toggle()();
        // A refresh during a deletion could draw a cell whose label is gone: of 50 cells, the last
        // asks for index 49 when only 49 labels are left, and at() throws.
        if (!deleting_.isActive()) pages_->refresh();  // the view has one cell too many until then
    };
    ui::newNormalButton(app, view(), {.normalImage = image("/scene/common/btn_back.png"), .onRelease = toggle})
        .setPosition({app.screen.R - 100, app.screen.T + 100});
}

void RemovablePagerScene::useCells(bool deletable) {
    pages_->attachCellRender([this, deletable](const ui::PagerSlideViewCell& cell, ui::PagerSlideView&) -> Group& {
        return renderCell(cell, deletable);
    });
}

Group& RemovablePagerScene::renderCell(const ui::PagerSlideViewCell& cell, bool deletable) {
    auto& group = pages_->layout().add<Group>();
    group.setPosition(cell.position());
    group.add<Rect>(Size{350, 350});
    ui::addText(group, labels_.at(cell.getId() - 1), {.size = 42, .textColor = {1, 0, 0.5}});
    if (deletable) {
        auto& button = ui::newNormalButton(app, group,
                                           {.normalImage = image("/scene/home/start.png"),
                                            .onRelease = [this, id = cell.getId()] { deleteCell(id); }});
        button.setScale(0.2);
        button.setY(120);
    }
    return group;
}

void RemovablePagerScene::deleteCell(int id) {
    // Until the cells are rebuilt, their ids no longer match the labels.
    if (deleting_.isActive()) return;
    // Pages stay still while the cells glide; finishDeleting() lets them scroll again.
    pages_->setScrollAble(false);

    // The next page moves too, so that its first cell can fill the last place of this one. For
    // cell 5 on page 1, with 16 cells a page and 50 records, last is min(2 * 16, 50) = 32, and
    // cells 6 to 32 move.
    const int last = std::min((pages_->getCellPageNo(id) + 1) * pages_->getCellsPerPage(), pages_->totalRecordNum());
    for (int next = id + 1; next <= last; ++next) {
        // The target is the place of the cell before, not of its group, which may itself be
        // gliding. Cells that have no display object are passed over.
        const Vec2 gap = pages_->getCellById(next - 1)->position();
        if (const auto group = pages_->getCellById(next)->getDisplayObject()) {
            transMgr.add(*group, {.time = glideTime, .x = gap.x, .y = gap.y});
        }
    }
    labels_.erase(labels_.begin() + (id - 1));
    pages_->getCellById(id)->clearDisplayObject();
    // Waits as long as the glide takes. While this timer is active it also bars a second deletion
    // and a refresh.
    deleting_ = timerMgr.setTimeout(glideTime, [this] { finishDeleting(); });
}

void RemovablePagerScene::finishDeleting() {
    // With the last label gone there is nothing left to show, so the scene is left before the view
    // is given a count of 0.
    if (labels_.empty()) return returnToTestHome(app, info.pageNo);
    pages_->adjustCellNum(static_cast<int>(labels_.size()));
    pages_->setScrollAble(true);
    pages_->swithToPage(pages_->getCurrentPageNo(), glideTime);
}

}  // namespace tw::lab
