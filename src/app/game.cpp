#include "app/game.h"

#include "app/housekeeping.h"
#include "app/scene_table.h"
#include "driving/level/level_sprites.h"
#include "editor/lists/layout_lists.h"
#include "frame/log/monitor.h"
#include "front/home/parade.h"
#include "sharing/requests.h"

namespace tw::app {

Game::Game(Engine& engine, LaunchSettings settings)
    : engine_(engine), settings_(std::move(settings)), splash_(engine, [this](Handle<Logo> logo) { start(logo); }) {
    // Made aside while the logo stands: home is built behind it.
    front::HomeScene::prefetchRoad(engine.graphics);
}

Game::~Game() {
    if (!app_) engine_.clear();
}

void Game::start(Handle<Logo> logo) {
    App& app = app_.emplace(engine_, settings_);
    app.logo = logo_ = std::move(logo);
    addScenes(app.scenes);
    if (app.log.getDebugMode()) showMemoryUsageOnScreenTop(app);

    ensureInstallId(app);
    emptyTemporaryDirectory(app);
    removeDeletedCars(app);
    removeUnfinishedWrites(app);
    sharing::registerCrashReporter(app);
    editor::prefetchListSheets(app);
    driving::prefetchLevelPieces(app);

    app.scenes.gotoScene(SceneInfo::home(), SceneTransition::forward());
}

}  // namespace tw::app
