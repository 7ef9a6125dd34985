/*
 * Carries a road run from opening to leaving. onCreate resolves the game's name and calls
 * beginRun, which makes the game, starts it and then adds the controls; popups are opened by the
 * stop button or by the game's callbacks. Replay, home and edit go through afterRun, which clears
 * the run behind the loading overlay before the next step begins. clear drops both game_ and
 * controls_, the controls first.
 */
#include "road/scene_game.h"

#include "car/document/data_loader.h"
#include "driving/popups/finish_popup.h"
#include "driving/popups/gift_popup.h"
#include "driving/popups/pause_popup.h"
#include "frame/app.h"
#include "frame/display/groups.h"
#include "road/car_game.h"
#include "road/road_controls.h"
#include "ui/overlays/loading.h"

namespace tw::road {

namespace {

constexpr Milliseconds openingDelay = 500ms;

/// Nothing falls or collides behind the finish popup, whose own car needs the world running.
void freeze(DisplayObject& object) {
    if (Body* body = bodyOf(object)) {
        // Both are needed: a sensor with gravity left on would sink through the road.
        body->setSensor(true);
        body->setGravityScale(0);
    }
}

}  // namespace

SceneGame::SceneGame(App& app) : SceneWith(app) {}

SceneGame::~SceneGame() = default;

void SceneGame::onCreate() {
    const auto gameName = car::getGameName(info.courseName);
    require(gameName, "no game for {}", info.courseName);
    gameName_ = *gameName;
    gameGroup_ = view().add<Group>();
    // carFolder reads this path, so it is filled in before the first run: course "a" and role "b"
    // give "a/b".
    if (info.rolePathName.empty()) info.rolePathName = info.courseName + "/" + info.roleName;
    beginRun();
}

void SceneGame::onDestroy() {
    clear();
}

car::CarFolder SceneGame::carFolder() const {
    return {FilePath("data/" + info.rolePathName, Directory::Documents)};
}

void SceneGame::beginRun() {
    app.engine.barrier.run([this] {
        createGame();
        game_->start();
        // Last inside the barrier, since it borrows the sounds and the car of a finished game. An
        // empty handle afterwards therefore tells that some step failed.
        controls_ = view().add<RoadControls>(*this, game_->sndMgr(), game_->car().equipsMgr(),
                                             [this](Vec2 position) { pauseFrom(position); });
    });
    if (!controls_) {
        clear();
        return app.scenes.gotoScene(backScene());
    }
    // Runs only if the controls are still there once the overlay goes; the run may have been
    // cleared during the delay.
    const Callback reveal = controls_->whileAlive([this] {
        game_->startTracking();
        controls_->hideHome();
    });
    timerMgr.setTimeout(openingDelay, [this, reveal] { ui::Loading::destroy(app, reveal); });
}

void SceneGame::createGame() {
    const car::CarFolder folder = carFolder();
    const car::CarDocument document = *car::readCarDocument(app.engine.files, folder.document());
    // A run uses its group up, so a replay always comes here without one.
    auto* carGroup = dynamic_cast<car::CarGroup*>(info.carGroup.get());
    // Null when no group was handed over or it is of another type. Only a car loaded here is
    // scaled; one handed over is used as it comes.
    if (!carGroup) {
        carGroup = &car::load(app, *gameGroup_, document, car::LoadType::Course);
        carGroup->scaleBy(app.config.game.carScale);
    }

    sndMgr.stopCommonBg();
    game_ = std::make_unique<CarGame>(*this, *gameGroup_, gameName_, info.courseName,
                                      CarGame::Run{.carGroup = carGroup,
                                                   .folder = folder,
                                                   .imageWH = document.imageWH,
                                                   .levelID = info.levelID.value_or(1),
                                                   .onGift = [this](Vec2 box) { showGift(box); },
                                                   .onInterrupted = [this] { showPause(app.screen.center()); },
                                                   .onFinish = [this] { finish(); }});
    game_->create();
}

void SceneGame::clear() {
    // The controls hold references to the game's sounds and equipment, so they go before it. The
    // checks let this run after a failed start, or twice.
    if (controls_) controls_->removeSelf();
    if (game_) game_->exit();
    game_.reset();
}

void SceneGame::pauseFrom(Vec2 position) {
    // A finger may have been on the button when another popup opened.
    if (game_->isPaused() || !view().childrenOf<driving::LevelPopup>().empty()) return;
    // showPause only opens the popup, so the game is stopped here first.
    game_->pause();
    showPause(position);
}

void SceneGame::showPause(Vec2 from) {
    view()
        .add<driving::PausePopup>(*this, {.cancelCall = [this] { resumeGame(); },
                                          .backCall = [this] { home(); },
                                          .editCall = [this] { edit(); },
                                          .restartCall = [this] { restart(); }})
        .popup({.from = from, .scale = ui::Trans::tinyScale});
}

void SceneGame::showGift(Vec2 from) {
    view()
        .add<driving::GiftPopup>(*this, {.cancelCall = [this] { resumeGame(); }})
        .popup({.from = from, .scale = ui::Trans::tinyScale});
}

void SceneGame::resumeGame() const {
    game_->resume();
    controls_->release();
}

void SceneGame::finish() {
    // Done before the popup is added, or its car would be frozen too.
    allChildren(view(), freeze);
    // With no stars, the popup offers no next level and leaves the build levels' progress alone.
    view()
        .add<driving::FinishPopup>(*this, {.car = carFolder(),
                                           .starCount = 0,
                                           .backCall = [this] { home(); },
                                           .editCall = [this] { edit(); },
                                           .restartCall = [this] { restart(); }})
        .popup();
}

void SceneGame::restart() {
    afterRun([this] { beginRun(); });
}

void SceneGame::home() {
    afterRun([this] { app.scenes.gotoScene(backScene()); });
}

void SceneGame::edit() {
    // carFolder is built from `info` alone, so it still works after the run is cleared.
    afterRun([this] {
        app.scenes.gotoScene(
            SceneInfo::draw(info.pageNo, std::string(car::Course::FREE), carFolder().document().name, 1));
    });
}

void SceneGame::afterRun(Callback next) {
    ui::Loading::start(app, view().whileAlive([this, next = std::move(next)] {
        // Touches are cancelled while their targets still exist; only then is the run taken down,
        // and `next` starts without the old game and controls.
        cancelAllTouchEvent(view());
        clear();
        next();
    }));
}

SceneDescriptor SceneGame::backScene() const {
    return SceneInfo::back(app.scenes.getGameBackScene(), info.pageNo);
}

}  // namespace tw::road
