#include "front/select/scene_level_select.h"

#include "car/storage/car_folder.h"
#include "car/storage/save.h"
#include "frame/app.h"
#include "frame/display/colors.h"
#include "front/common/card_grid.h"
#include "front/common/controls.h"
#include "front/common/select_bkg.h"
#include "runtime/display/text.h"
#include "ui/helpers/widget_helper.h"
#include "ui/overlays/loading.h"

namespace tw::front {
namespace {

const std::string cardImage = image("/scene/level_select/base.png");

/// A tall phone screen takes five rows, so that the cards do not float in the middle of an empty sky.
int rowsOfCards(const Screen& screen, Size card) {
    constexpr double roomForFive = 7;  // the screen's height, in cards
    return screen.RH / card.height > roomForFive ? 5 : 3;
}

}  // namespace

void SceneLevelSelect::onCreate() {
    const auto carId = car::carIdIn(info.dataPath);
    require(carId, "the level select needs a saved car's folder, not \"{}\"", info.dataPath);
    carId_ = *carId;
    levels_ = app.data.loadTexts("assets/levels/build/levels.setting", Directory::Resource);

    sndMgr.startCommonBg();
    const auto& backdrop = view().add<SelectBkg>(app);

    const Size card = app.images.sizeOf(cardImage);
    ui::PagerSlideView& grid = addCardGrid(*this, {.rows = rowsOfCards(app.screen, card),
                                                   .columns = 5,
                                                   .cardCount = static_cast<int>(levels_.size()),
                                                   .card = card,
                                                   .top = 100,
                                                   .bottom = 250});
    grid.addFlipListener([this, &grid] { app.config.level_select_page = grid.getCurrentPageNo(); });
    grid.attachCellRender([this](const auto& cell, auto& pages) -> auto& { return renderCard(cell, pages.layout()); });
    addRoadDots(*this, grid, backdrop.getRoadPosition());
    showCards(grid, app.config.level_select_page);

    addBackButton(*this, SceneInfo::back(app.scenes.getGameBackScene(), info.pageNo));
    endLoadingAfter(*this, 100ms);
}

DisplayObject& SceneLevelSelect::renderCard(const ui::PagerSlideViewCell& cell, Group& parent) {
    const int level = cell.getId();
    const bool isOpen = app.config.testMode || level <= app.config.game.openedLevelNum;
    const ui::ButtonHandler choose = [this, level](const ui::ButtonEvent& event) {
        ui::releaseAnimate(app, transMgr, event.target,
                           [this, level] { behindLoading(*this, [this, level] { enterLevel(level); }); });
    };

    ui::UiButton& card = addCardButton(*this, parent, cardImage, isOpen ? choose : ui::ButtonHandler());
    card.setPosition(cell.position());
    // A locked level is greyed, as the locked card of the course select is, and not only marked by its padlock.
    card.defaultImage().setFillColor(hexColor(isOpen ? "#3edee9ff" : "#a9ccd8ff"));
    Group& look = card.defaultGroup();
    if (isOpen) {
        look.add<Text>({.text = std::to_string(level), .font = app.config.font, .fontSize = 100});
    } else {
        app.images.newImageRect(look, image("/scene/level_select/lock2.png")).setPosition({-3, -5});
    }
    if (app.config.testMode) {
        const Size half = card.defaultImage().size() * 0.5;
        look.add<Text>({.text = levels_[level - 1], .fontSize = 50, .color = {1, 0, 0}})
            .setPosition({half.width, half.height});
    }
    return card;
}

void SceneLevelSelect::enterLevel(int level) {
    app.config.game.current_level = level;
    car::createBodyThumb(app, timerMgr, view(), carId_, [this, level](const Result<std::string>& ready) {
        if (ready)
            return app.scenes.gotoScene(SceneInfo::build(info.pageNo, levels_[level - 1] + ".xml", info.dataPath));
        app.log.error("the car {} cannot run: {}", carId_, ready.error().reason);
        ui::Loading::destroy(app);
    });
}

}  // namespace tw::front
