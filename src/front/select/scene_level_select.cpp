/*
 * Lets the child choose a level for the saved car named by the scene's data path. The list of
 * levels fixes the number of cards, and a card's number is its level, counted from 1. The grid
 * draws cards through `renderCard`, so the callbacks are attached before the cards are shown. A
 * chosen card animates, the loading overlay comes up, and `enterLevel` prepares the car's picture
 * before it changes the scene.
 */
#include "front/select/scene_level_select.h"

#include <numeric>

#include "car/physics/car_shapes.h"
#include "car/storage/car_folder.h"
#include "car/storage/save.h"
#include "frame/app.h"
#include "frame/display/backgrounds.h"
#include "frame/display/colors.h"
#include "front/common/card_grid.h"
#include "front/common/controls.h"
#include "runtime/display/text.h"
#include "ui/helpers/widget_helper.h"
#include "ui/overlays/loading.h"
#include "ui/pages/pagers.h"

namespace tw::front {
namespace {

const std::string cardImage = image("/scene/level_select/base.png");
constexpr std::string_view backgroundColor = "#cdeff8ff";
/// Of every card, locked or not: the padlock alone tells a locked one.
constexpr std::string_view cardColor = "#3edee9ff";

}  // namespace

void SceneLevelSelect::onCreate() {
    // Everything below needs the car, so a path without a car id stops the scene here.
    const auto carId = car::carIdIn(info.dataPath);
    require(carId, "the level select needs a saved car's folder, not \"{}\"", info.dataPath);
    carId_ = *carId;
    // The level that the child picks builds the car's bodies in its first frame.
    car::prefetchBodyOutlines(app, car::CarFolder::saved(carId_).document());
    // The order of the file is the order of play: level n is entry n - 1.
    levels_ = app.data.loadTexts("assets/levels/build/levels.setting", Directory::Resource);

    sndMgr.startCommonBg();
    addFullScreenColorBackground(app.screen, view(), hexColor(backgroundColor));

    ui::PagerSlideView& grid = addCardGrid(*this, {.rows = 3,
                                                   .columns = 5,
                                                   .cardCount = static_cast<int>(levels_.size()),
                                                   .card = app.images.sizeOf(cardImage),
                                                   .top = 100,
                                                   .bottom = 100});
    // The page is kept in the config, so the next visit opens where this one left off.
    grid.addFlipListener([this, &grid] { app.config.level_select_page = grid.getCurrentPageNo(); });
    grid.attachCellRender([this](const auto& cell, auto& pages) -> auto& { return renderCard(cell, pages.layout()); });
    addPageDots(grid);
    // Comes after the render callbacks and the dots are attached, since showing the cards relies
    // on them.
    showCards(grid, app.config.level_select_page);

    addBackButton(*this, SceneInfo::back(app.scenes.getGameBackScene(), info.pageNo));
    endLoadingAfter(*this, 100ms);
}

void SceneLevelSelect::addPageDots(ui::PagerSlideView& grid) {
    // They only tell the page: turning is done by dragging, which is what the scene remembers.
    auto& dots = view().add<ui::DotPager>(app);
    // The dots sit halfway between the grid's lower edge and the screen's: with those at 660 and
    // 760 they are at 710.
    dots.setPosition({app.screen.CX, std::midpoint(grid.y() + grid.getBoundary().yMax, app.screen.B)});
    grid.attachPagerRender([&dots](auto& pages) { dots.render(pages.getCurrentPageNo(), pages.getTotalPageNum()); });
}

DisplayObject& SceneLevelSelect::renderCard(const ui::PagerSlideViewCell& cell, Group& parent) {
    const int level = cell.getId();
    // With 4 levels opened, cards 1 to 4 can be chosen and card 5 shows the padlock. Test mode
    // opens them all.
    const bool isOpen = app.config.testMode || level <= app.config.game.openedLevelNum;
    // `enterLevel` waits for both the release animation and the loading overlay, so its work is
    // done out of sight.
    const ui::ButtonHandler choose = [this, level](const ui::ButtonEvent& event) {
        ui::releaseAnimate(app, transMgr, event.target,
                           [this, level] { behindLoading(*this, [this, level] { enterLevel(level); }); });
    };

    // A locked card is given an empty handler, so a tap on it chooses nothing.
    ui::UiButton& card = addCardButton(*this, parent, cardImage, isOpen ? choose : ui::ButtonHandler());
    card.setPosition(cell.position());
    card.defaultImage().setFillColor(hexColor(cardColor));
    // Number, padlock and test label go into the button's own group, so they move and scale with
    // the card.
    Group& look = card.defaultGroup();
    if (isOpen) {
        look.add<Text>({.text = std::to_string(level), .font = app.config.font, .fontSize = 100});
    } else {
        app.images.newImageRect(look, image("/scene/level_select/lock2.png")).setPosition({-3, -5});
    }
    // Test mode also prints the level's file name in red, centred on the card's lower right
    // corner.
    if (app.config.testMode) {
        const Size half = card.defaultImage().size() * 0.5;
        look.add<Text>({.text = levels_[level - 1], .fontSize = 50, .color = {1, 0, 0}})
            .setPosition({half.width, half.height});
    }
    return card;
}

void SceneLevelSelect::enterLevel(int level) {
    // Set before the picture is ready, so it keeps the chosen level even when the car turns out
    // not to run.
    app.config.game.current_level = level;
    // The result comes through a callback. On success the overlay is left up during the scene
    // change.
    car::createBodyThumb(app, timerMgr, view(), carId_, [this, level](const Result<std::string>& ready) {
        if (ready)
            return app.scenes.gotoScene(SceneInfo::build(info.pageNo, levels_[level - 1] + ".xml", info.dataPath));
        app.log.error("the car {} cannot run: {}", carId_, ready.error().reason);
        // The scene stays, so the overlay must go, or the child could not pick again.
        ui::Loading::destroy(app);
    });
}

}  // namespace tw::front
