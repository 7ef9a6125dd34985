#include "app/game.h"

#include "app/housekeeping.h"
#include "app/scene_table.h"
#include "car/parts/config.h"
#include "driving/level/level_sprites.h"
#include "editor/lists/layout_lists.h"
#include "frame/log/monitor.h"
#include "front/home/parade.h"
#include "sharing/requests.h"

namespace tw::app {
namespace {

/// After home's first frames, which unpack and upload its pictures, and well before the logo goes; a step apart,
/// as each begins some tens of files.
constexpr Milliseconds listSheetsDelay = 300ms;
constexpr Milliseconds levelPiecesDelay = 400ms;

}  // namespace

Game::Game(Engine& engine, LaunchSettings settings)
    : engine_(engine), settings_(std::move(settings)), splash_(engine, [this](Handle<Logo> logo) { start(logo); }) {
    // Made aside while the logo stands, so that the frame that builds home behind it is short.
    imageSizes_ = ImageRegistry::readSizesAside(engine.files);
    front::HomeScene::prefetchRoad(engine.graphics);
}

Game::~Game() {
    if (!app_) engine_.clear();
}

void Game::start(Handle<Logo> logo) {
    App& app = app_.emplace(engine_, settings_, imageSizes_.get());
    imageSizes_.reset();
    app.logo = logo_ = std::move(logo);
    addScenes(app.scenes);
    if (app.log.getDebugMode()) showMemoryUsageOnScreenTop(app);

    ensureInstallId(app);
    emptyTemporaryDirectory(app);
    removeDeletedCars(app);
    removeUnfinishedWrites(app);
    // The catalogue of parts, which the parade's cars need a step later, writes its lock table with the other files of
    // the start: a disk too full for them is told of once.
    app.service<car::Config>();
    sharing::registerCrashReporter(app);

    app.scenes.gotoScene(SceneInfo::home(), SceneTransition::forward());
    prefetchForLaterScenes(app);
}

void Game::prefetchForLaterScenes(App& app) {
    // The timers go with the App.
    engine_.timers.after(listSheetsDelay, [&app] { editor::prefetchListSheets(app); });
    engine_.timers.after(levelPiecesDelay, [&app] { driving::prefetchLevelPieces(app); });
}

}  // namespace tw::app
