#include "editor/pages/build_page.h"

#include "frame/display/backgrounds.h"

namespace tw::editor {
namespace {

constexpr double lineAlpha = 0.1;

Workbench benchFor(const BuildPage::Setting& setting) {
    App& app = setting.scene.app;
    const auto& config = app.service<car::Config>();
    return {.app = app,
            .config = config,
            .sndMgr = setting.sndMgr,
            .timerMgr = setting.scene.timerMgr,
            .transMgr = setting.scene.transMgr,
            .grids = car::BaseGrid({app.screen.L, app.screen.T}, config.halfCell())};
}

}  // namespace

BuildPage::BuildPage(Parent parent, const Setting& setting) : Group(parent), bench_(benchFor(setting)) {
    const Screen& screen = bench_.app.screen;
    addFullScreenColorBackground(screen, *this, Color::white());

    auto& lines = add<Group>();
    const car::BaseGrid wholeCells(bench_.grids.origin(), bench_.grids.cell() * car::Config::subGridNumber);
    wholeCells.debugDraw(lines, screen.size());
    wholeCells.debugDrawSubGrid(lines, screen.size());
    lines.setAlpha(lineAlpha);

    bench_.buildGroup = add<car::CarGroup>();
    bench_.buildGroup->gridScale = bench_.gridScale();
    bench_.tempGroup = add<Group>();
}

}  // namespace tw::editor
