/*
 * Builds the popup that ends a run, and records progress while doing so. The star count decides
 * whether the button for the next level works, and a win may open that level and save the fact at
 * once, whichever button is pressed later. The pictures can be fetched beforehand into the level
 * runtime's shared textures.
 */
#include "driving/popups/finish_popup.h"

#include <nlohmann/json.hpp>

#include "driving/driving_context.h"
#include "driving/popups/race_strip.h"
#include "frame/app.h"
#include "frame/display/groups.h"
#include "zonecraft/level_runtime.h"

namespace tw::driving {

namespace {

constexpr std::string_view folder = "/scene/build/finish";

/// The pictures go by number.
enum class Picture { Star = 1, EmptyStar, Back, Replay, Edit, Next, Ribbon, Road, Panel = 10 };

constexpr double overScale = 0.98;
constexpr double buttonsY = 370;

std::string pathOf(Picture picture) {
    return fmt::format("{}/success-{}.png", folder, static_cast<int>(picture));
}

void openNextLevel(App& app) {
    GameSettings& game = app.config.game;
    // Only a win on the newest open level opens another. With 3 open, winning level 3 saves 4;
    // winning level 3 again changes nothing.
    if (game.current_level == game.openedLevelNum) app.data.save(storedFiles::levelOpen, ++game.openedLevelNum);
}

}  // namespace

void FinishPopup::preloadTexture(App& app) {
    using enum Picture;
    for (const Picture picture : {Star, EmptyStar, Back, Replay, Edit, Next, Ribbon, Road, Panel}) {
        const std::string path = image(pathOf(picture));
        // A picture that gives no texture is passed over, and the rest are still fetched.
        if (const auto texture = app.engine.graphics.prefetch(path)) {
            app.service<zonecraft::LevelRuntime>().shared.addTexture(path, *texture);
        }
    }
}

FinishPopup::FinishPopup(Parent parent, MyScene& scene, const Options& options) : LevelPopup(parent, scene) {
    const Size panel = addImage(pathOf(Picture::Panel)).size();
    const double top = -panel.height / 2;
    // The row divides its width by the number of buttons, so it closes up when there are three
    // instead of four.
    putInRow(addButtons(options), 0.9 * panel.width, buttonsY);

    auto& strip = selectGroup().add<RaceStrip>(app(), image(pathOf(Picture::Road)), options.car);
    strip.setY(top + 0.8 * strip.roadSize().height);
    // Added after the strip so that the ribbon lies over the road.
    addImage(pathOf(Picture::Ribbon), {0, top});
    addLevelText(top - 20);
}

std::vector<DisplayObject*> FinishPopup::addButtons(const Options& options) {
    std::vector<DisplayObject*> buttons{
        &addLeavingButton(pathOf(Picture::Back), options.backCall, overScale),
        &addLeavingButton(editPicture(folder, "success-5.png"), options.editCall, overScale),
        &addLeavingButton(pathOf(Picture::Replay), options.restartCall, overScale)};

    const bool isWon = options.starCount >= DrivingContext::starsToFinish;
    const GameSettings& game = app().config.game;
    // Levels count from 1, so this is the last one: once won, it has no next button and nothing to
    // open. If it is lost, the dimmed button below still appears.
    if (isWon && game.current_level == std::ssize(game.levelSetting)) return buttons;

    ui::UiButton& next = addLeavingButton(pathOf(Picture::Next), options.nextCall, overScale);
    buttons.push_back(&next);
    if (isWon) {
        openNextLevel(app());
    } else {
        next.defaultImage().setFillColor(Color::grey(0.5));
        setStopReceiveTouchEvent(next, true);
    }
    return buttons;
}

}  // namespace tw::driving
