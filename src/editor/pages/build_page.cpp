/*
 * Sets up what the editor's pages share: a workbench on the scene's services, the background and
 * board lines, and two groups that the bench keeps hold of.
 */
#include "editor/pages/build_page.h"

#include "car/views/board_lines.h"
#include "frame/display/backgrounds.h"

namespace tw::editor {
namespace {

Workbench benchFor(const BuildPage::Setting& setting) {
    App& app = setting.scene.app;
    const auto& config = app.service<car::Config>();
    // The two groups are filled in by the constructor's body, because they need the page as their
    // parent.
    return {.app = app,
            .config = config,
            .sndMgr = setting.sndMgr,
            .timerMgr = setting.scene.timerMgr,
            .transMgr = setting.scene.transMgr,
            .grids = car::BaseGrid({app.screen.L, app.screen.T}, config.halfCell())};
}

}  // namespace

BuildPage::BuildPage(Parent parent, const Setting& setting) : Group(parent), bench_(benchFor(setting)) {
    addFullScreenColorBackground(bench_.app.screen, *this, Color::white());
    car::addBoardLines(bench_.app, *this);

    bench_.buildGroup = add<car::CarGroup>();
    bench_.buildGroup->gridScale = bench_.gridScale();
    bench_.tempGroup = add<Group>();
}

}  // namespace tw::editor
