/*
 * Fills one area of the view with the cards of whichever tab is selected. `select` is the hub: it
 * clears what the former tab left behind, then either asks the server for a list or filters the
 * saved cars, and both ways end in `showGrid`, which makes cards as the slider asks for its cells.
 * One network client serves the lists and all the cards, so changing the tab cancels its work as a
 * whole. The tabs and the card area must exist before the first selection.
 */
#include "front/online/scene_webview.h"

#include "frame/display/backgrounds.h"
#include "frame/display/colors.h"
#include "front/common/card_grid.h"
#include "front/common/controls.h"
#include "ui/pages/pagers.h"
#include "ui/pages/slider_view.h"

namespace tw::front {
namespace {

// Faces of a switch button are numbered from 1, and the same numbers end the names of the tab
// pictures.
constexpr int plainFace = 1;
constexpr int selectedFace = 2;
constexpr double topBarHeight = 0.101;  ///< of the canvas's height

}  // namespace

void SceneWebview::onCreate() {
    app.scenes.setGameBackScene(SceneHelper::Which::Current);
    gallerySounds_.init();
    sndMgr.startCommonBg();
    // Each visit starts with an empty cache, so nothing fetched on an earlier one is shown again.
    client_.clearCache();

    const Screen& screen = app.screen;
    addFullScreenColorBackground(screen, view(), hexColor("#cdeff8ff"));
    Rect& topBar = view().add<Rect>(Bounds{screen.L, screen.T, screen.R, screen.T + topBarHeight * screen.H});
    topBar.setFillColor(hexColor("#afdfedff"));
    // Added before the tabs and the home button, so the cards lie below them.
    scrollViewParent_ = view().add<Group>();
    addTabs(topBar.y());
    addHomeButton(topBar.y());
    select(Tab::Newest);
}

void SceneWebview::onHide(ScenePhase phase) {
    if (phase != ScenePhase::Will) return;
    // The client goes before the scene does, at the first sign of hiding.
    client_.removeSelf();
    gallerySounds_.destroy();
}

void SceneWebview::addTabs(double y) {
    Group& row = view().add<Group>();
    row.setY(y);
    for (const Tab tab : allTabs) tabs_[static_cast<size_t>(tab)] = addTab(row, tab);

    // Three tabs stand round the middle, Upload alone at the right edge. With tabs 200 wide,
    // Newest is 140 left of the centre, Downloaded 140 right of it, and Upload 60 from the edge.
    const Screen& screen = app.screen;
    buttonOf(Tab::Best).setX(screen.CX);
    buttonOf(Tab::Newest).setX(screen.CX - 0.7 * buttonOf(Tab::Newest).width());
    buttonOf(Tab::Downloaded).setX(screen.CX + 0.7 * buttonOf(Tab::Best).width());
    buttonOf(Tab::Upload).setX(screen.R - 0.3 * buttonOf(Tab::Upload).width());
}

ui::SwitchButton& SceneWebview::addTab(Group& row, Tab tab) {
    // The enum's order picks the picture: Newest is 0 and takes number 2, Upload is 3 and takes 5.
    // Reordering the enum would swap the pictures.
    const auto look = [number = static_cast<int>(tab) + 2](int face) {
        return image(fmt::format("/scene/webview/ui7-icon-{}-{}.png", number, face));
    };
    // The faces change only through `select`, which keeps exactly one tab selected. The selected
    // face has no handler, so a tap on the current tab does not load it again.
    return ui::newSwitchButton(app, row,
                               {.faces = {{.defaultImage = look(plainFace),
                                           .overScale = 0.98,
                                           .onEvent = tapThen(sndMgr, [this, tab] { select(tab); })},
                                          {.defaultImage = look(selectedFace), .overScale = 1}},
                                .autoSwitch = false});
}

void SceneWebview::addHomeButton(double y) {
    const auto goHome = [this](const ui::ButtonEvent& event) {
        // A second tap must not ask for the scene change again.
        setStopReceiveTouchEvent(event.target, true);
        scrollViewParent_->removeChildren();
        app.scenes.gotoScene(SceneInfo::home(), SceneTransition::back());
    };
    ui::UiButton& back = ui::newButton(app, view(),
                                       {.defaultImage = image("/scene/webview/back.png"),
                                        .overScale = 0.95,
                                        .type = ui::ButtonType::RUDUButton,
                                        .onEvent = tapThen(sndMgr, goHome)});
    back.setPosition({app.screen.L + 0.3 * back.width(), y});
}

void SceneWebview::select(Tab tab) {
    for (const Tab each : allTabs) buttonOf(each).setDefault(each == tab ? selectedFace : plainFace);
    // A finger may still hold a card or drag the grid, so focus is dropped before those objects
    // are removed.
    app.touchManager.clearAllFocus();
    scrollViewParent_->removeChildren();
    // Without this, a list requested for the former tab could arrive late and be laid over the new
    // one.
    client_.cancelAll();
    // A finger may have held the tab while another started a transfer, whose popup would now wait for ever.
    for (ActionPopup* popup : view().childrenOf<ActionPopup>()) popup->removeSelf();

    client_.setLoadingParams(view(), app.screen.center());
    const auto onList = [this](const sharing::SharedList& list) { showShared(list); };
    // The server's lists arrive later through `onList`; the saved cars are shown before this
    // method returns.
    switch (tab) {
        case Tab::Newest: return client_.requestNewest(onList);
        case Tab::Best: return client_.requestBest(onList);
        case Tab::Downloaded: return showSaved<DownloadedCard>([](const auto& entry) { return entry.id.has_value(); });
        case Tab::Upload: return showSaved<UploadCard>([](const auto& entry) { return !entry.uploaded; });
    }
}

void SceneWebview::showShared(const sharing::SharedList& list) {
    // The list is captured by value because cells are filled as the child pages, long after the
    // reply's reference has ended.
    showGrid(list.items.size(), [this, list](Group& cell, size_t index) {
        cell.add<ServerCard>(forCards(), list.thumb_url, list.items[index]);
    });
}

template <typename Card>
void SceneWebview::showSaved(bool (*belongs)(const car::SavedEntry&)) {
    // A copy, so filtering and reversing leave the saved list alone. The filter runs only when a
    // tab is selected: a car just uploaded keeps its ticked card until then.
    std::vector entries = client_.savedCars().entries();
    std::erase_if(entries, std::not_fn(belongs));
    std::ranges::reverse(entries);
    showGrid(entries.size(),
             [this, entries](Group& cell, size_t index) { cell.add<Card>(forCards(), entries[index].name); });
}

void SceneWebview::showGrid(size_t cardCount, CardMaker makeCard) {
    // With no cards the area stays empty, without even blank cards.
    if (cardCount == 0) return;

    const auto fillCell = [=, this](Group& group, ui::PagerSlideView&, const ui::PagerSlideViewCell& cell) {
        // Cell ids start at 1. With 4 cards, ids 1 to 4 give indices 0 to 3, and cells 5 and 6 of
        // the page get a blank card without a handler.
        const auto index = static_cast<size_t>(cell.getId() - 1);
        if (index < cardCount) return makeCard(group, index);
        addCardButton(*this, group, image(onlineCardImage), {});
    };
    const Screen& screen = app.screen;
    const auto& grid = ui::SliderView::create(
        app, sndMgr, *scrollViewParent_,
        {.itemCount = static_cast<int>(cardCount),
         .rows = 2,
         .columns = 3,
         .paddings = ui::Paddings{.top = 0.045 * screen.H, .cellW = 0.28 * screen.W, .cellH = 0.27 * screen.H},
         .fillCell = fillCell});
    // White would not show on the pale page.
    for (auto* pager : grid.childrenOf<ui::NumberPager>()) pager->text().setFillColor(hexColor("#3f7f96ff"));
}

OnlineCard::Gallery SceneWebview::forCards() {
    // The tab's position is taken in screen coordinates, because the popup that flies there is not
    // in the tab's row.
    return {*this, client_, buttonOf(Tab::Downloaded).localToContent()};
}

}  // namespace tw::front
