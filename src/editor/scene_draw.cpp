/*
 * Builds the editing page for a free car or a course's, and carries out the two ways of leaving
 * it. The page receives both ways as callbacks, and each puts up the loading overlay first and
 * does its work from the overlay's callback. Going on saves the car and opens the level select,
 * while going back restores the common background sound and saves nothing.
 */
#include "editor/scene_draw.h"

#include "car/courses/course.h"
#include "car/storage/car_folder.h"
#include "car/storage/save.h"
#include "editor/pages/course_build.h"
#include "editor/pages/free_build.h"
#include "ui/overlays/loading.h"

namespace tw::editor {
namespace {

constexpr Milliseconds revealDelay = 50ms;

}  // namespace

void SceneDraw::onCreate() {
    app.scenes.setGameBackScene(SceneHelper::Which::Previous);
    cutSndMgr_.init();
    cutSndMgr_.fadeCommonBg();

    const BuildPage::Setting setting{*this, cutSndMgr_, [this] { go(); }, [this] { back(); }};
    if (info.courseName == car::Course::FREE) {
        buildPage_ = view().add<FreeBuild>(setting, info.dataPath);
    } else {
        buildPage_ = view().add<CourseBuild>(setting, info);
    }
    // The page is already built by now, so the overlay goes 50 ms after it instead of in the same
    // step.
    timerMgr.setTimeout(revealDelay, [this] { ui::Loading::destroy(app); });
}

void SceneDraw::onHide(ScenePhase phase) {
    if (phase != ScenePhase::Will) return;
    cutSndMgr_.destroy();
    if (buildPage_) buildPage_->setVisible(false);
}

void SceneDraw::back() {
    ui::Loading::start(app, buildPage_->whileAlive([this] {
        cutSndMgr_.restoreCommonBg();
        app.scenes.gotoScene(SceneInfo::back(app.scenes.getGameBackScene(), info.pageNo), SceneTransition::back());
    }));
}

void SceneDraw::go() {
    // A finger that holds a part would go on changing the car behind the overlay.
    app.engine.input.cancelAll();
    // An empty board ends the request here, before the overlay is up, so no car without parts is
    // saved.
    if (buildPage_->bench().buildGroup->numChildren() == 0) return;
    ui::Loading::start(app, buildPage_->whileAlive([this] { save(); }));
}

void SceneDraw::save() {
    Workbench& bench = buildPage_->bench();
    const car::SaveRequest request{.buildGroup = *bench.buildGroup,
                                   .grids = bench.grids,
                                   .timerMgr = timerMgr,
                                   .operationRecorder = bench.operationRecorder ? &*bench.operationRecorder : nullptr,
                                   .replaces = buildPage_->editedCar()};
    car::saveToFile(app, request, [this](const Result<std::string>& carId) {
        // On failure the overlay goes and the page stays as it was. On success this code leaves
        // the overlay up while the scene changes.
        if (!carId) return ui::Loading::destroy(app);
        app.scenes.gotoScene(SceneInfo::level_select(info.pageNo, car::CarFolder::saved(*carId).path.name));
    });
}

}  // namespace tw::editor
