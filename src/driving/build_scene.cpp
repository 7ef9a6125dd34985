/*
 * Plays one build level after another around a single BuildManager, which each load replaces. The
 * manager reports the end of a run through onFail and onFinish; these open a popup, whose
 * callbacks restart, go back to building, move on or leave. Loading and starting are separate
 * steps: a level is laid out first, and a timer starts it later. A null buildMgr_ stands for "no
 * playable level", which is also how orLeave learns that the scene has to be left.
 */
#include "driving/build_scene.h"

#include "car/physics/car_shapes.h"
#include "driving/build/build_buttons.h"
#include "driving/build/build_manager.h"
#include "driving/popups/fail_popup.h"
#include "driving/popups/finish_popup.h"
#include "driving/popups/pause_popup.h"
#include "frame/app.h"
#include "ui/overlays/loading.h"
#include "zonecraft/level_runtime.h"

namespace tw::driving {

namespace {

constexpr std::string_view levelExtension = ".xml";
constexpr std::string_view defaultLevel = "1.xml";

constexpr Milliseconds openingDelay = 800ms;
constexpr Milliseconds restartDelay = 500ms;

constexpr double failDropHeight = 400;  ///< above the screen
constexpr Milliseconds failDropTime = 600ms;

car::CarFolder folderOf(const BuildParams& info) {
    return {FilePath(info.dataPath, Directory::Documents)};
}

}  // namespace

BuildScene::BuildScene(App& app) : SceneWith(app) {}

// Defined here because the header only declares BuildManager, and the unique_ptr needs the
// complete type to delete it.
BuildScene::~BuildScene() = default;

void BuildScene::onCreate() {
    BuildManager::forgetZooms(app);
    // Written back into info, with its extension, because nextLevel looks this name up in the list
    // of levels.
    if (info.level.empty()) info.level = defaultLevel;
    FinishPopup::preloadTexture(app);
    // Traced aside while the level is laid out, unless the level select began them already.
    car::prefetchBodyOutlines(app, folderOf(info).document());

    buttons_ = view().add<BuildButtons>(*this, {.onStop = [this](Vec2 position) { pauseFrom(position); },
                                                .onGo = unlessInEmergency([this] { buildMgr_->run(); }),
                                                .onBuild = unlessInEmergency([this] { buildMgr_->build(); }),
                                                .onZoom = unlessInEmergency([this] { buildMgr_->toggleZoom(); })});
    loadLevel();
    // If loadLevel has failed by then, buildMgr_ is null and startLevel does nothing.
    timerMgr.setTimeout(openingDelay, [this] {
        ui::Loading::destroy(app, view().whileAlive([this] {
            buttons_->hideStop();
            startLevel();
        }));
    });
}

void BuildScene::onDestroy() {
    if (popup_) popup_->removeSelf();
    // The manager goes before the shared textures are cleared, so that it cannot use them
    // afterwards.
    buildMgr_.reset();
    app.service<zonecraft::LevelRuntime>().shared.clearTextures();
}

Callback BuildScene::unlessInEmergency(Callback action) {
    return [this, action = std::move(action)] {
        // Tested at each press, not when the handler is made: the buttons outlive the manager,
        // which changes with the level.
        if (buildMgr_ && !buildMgr_->isInEmergency()) orLeave(action);
    };
}

void BuildScene::orLeave(const Callback& step) {
    app.engine.barrier.run([&] {
        try {
            step();
        } catch (const Error&) {
            buildMgr_.reset();
            // By now the manager is gone, so the check after the barrier sees null and leaves the
            // level.
            throw;
        }
    });
    // Not through the loading overlay, which may still be up and would then drop the request.
    if (!buildMgr_) app.scenes.gotoScene(SceneInfo::level_select(info.pageNo, info.dataPath));
}

void BuildScene::loadLevel() {
    // Besides ending the old level, this keeps buildMgr_ null if no new manager can be made, which
    // orLeave relies on.
    buildMgr_.reset();
    buttons_->showMode(BuildButtons::ModeButton::None);
    buttons_->hideZoom();
    orLeave([this] {
        auto made = BuildManager::create(app, view(), *buttons_,
                                         {.level = info.level,
                                          .car = folderOf(info),
                                          .onFail = [this] { fail(); },
                                          .onFinish = [this](int starCount) { finish(starCount); }});
        // Returns without an exception, but buildMgr_ is still null, so orLeave goes to the level
        // select all the same.
        if (!made) return app.log.error("the car in {} cannot be made: {}", info.dataPath, made.error().reason);
        buildMgr_ = std::move(*made);
    });
}

void BuildScene::startLevel() {
    if (buildMgr_) orLeave([this] { buildMgr_->start(); });
}

void BuildScene::restart() {
    // The start of the level before may still be pending.
    timerMgr.cancelAll();
    // Must come after cancelAll, which would drop it too. Should the load below fail, startLevel
    // finds no manager and does nothing.
    timerMgr.setTimeout(restartDelay, [this] { startLevel(); });
    loadLevel();
}

void BuildScene::nextLevel() {
    GameSettings& game = app.config.game;
    const auto fileOf = [](const std::string& name) { return name + std::string(levelExtension); };
    const auto current = std::ranges::find(game.levelSetting, info.level, fileOf);
    // The distance is 0 for a level that is not in the list and 1 for the last one; neither has a
    // successor.
    if (game.levelSetting.end() - current < 2) return home();

    // Counts from 1 and means the next level: from index 2 of five levels, it becomes 4 and
    // info.level takes the name at index 3.
    game.current_level = static_cast<int>(current - game.levelSetting.begin()) + 2;
    info.level = fileOf(*std::next(current));
    restart();
}

void BuildScene::modify() {
    if (!buildMgr_) return;
    if (buildMgr_->doNotNeedToBuild()) return restart();
    // Keeps the same manager, and with it the props as placed, where restart would load the level
    // afresh.
    buildMgr_->build();
    buildMgr_->onRestart();
}

template <typename Popup>
Popup& BuildScene::addPopup(typename Popup::Options options) {
    // One popup at a time: popup_ holds the latest, so that the next one or onDestroy can remove
    // it.
    if (popup_) popup_->removeSelf();
    Popup& popup = view().add<Popup>(*this, std::move(options));
    popup_ = popup;
    return popup;
}

void BuildScene::pauseFrom(Vec2 position) {
    if (!buildMgr_ || buildMgr_->isInEmergency()) return;
    buildMgr_->onPause();
    addPopup<PausePopup>({.cancelCall = [this] { buildMgr_->onResume(); },
                          .backCall = [this] { home(); },
                          .editCall = [this] { edit(); },
                          .restartCall = [this] { restart(); }})
        .popup({.from = position, .scale = ui::Trans::tinyScale});
}

std::optional<RunEnd> BuildScene::lastRunEnd() const {
    return buildMgr_ ? buildMgr_->lastRunEnd() : std::nullopt;
}

void BuildScene::fail() {
    // Trying again goes through modify here, whereas the pause popup's restart reloads the level.
    addPopup<FailPopup>({.editCall = [this] { edit(); }, .restartCall = [this] { modify(); }})
        .popup({.from = Vec2{app.screen.CX, app.screen.T - failDropHeight},
                .scale = 1,
                .time = failDropTime,
                .easing = Easing::OutElastic});
    if (app.config.music_state) buildMgr_->sndMgr().fail();
}

void BuildScene::finish(int starCount) {
    addPopup<FinishPopup>({.car = folderOf(info),
                           .starCount = starCount,
                           .backCall = [this] { home(); },
                           .editCall = [this] { edit(); },
                           .restartCall = [this] { modify(); },
                           .nextCall = [this] { nextLevel(); }})
        .popup();
    buildMgr_->sndMgr().finish();
}

void BuildScene::home() {
    leaveFor(SceneInfo::level_select(info.pageNo, info.dataPath));
}

void BuildScene::edit() {
    leaveFor(SceneInfo::draw(info.pageNo, "free", folderOf(info).document().name, 1));
}

void BuildScene::leaveFor(SceneDescriptor next) {
    // The descriptor is moved into the callback, since the scene changes only when the overlay
    // calls it, after this method may have returned.
    ui::Loading::start(app, view().whileAlive([this, next = std::move(next)] { app.scenes.gotoScene(next); }));
}

}  // namespace tw::driving
