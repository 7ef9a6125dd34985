/*
 * Assembles a paged view, its page text and the flip sound into one group. The callbacks are
 * attached before the first rendering, which calls them at once. From then on the view drives
 * everything: it asks for cells as pages come near, and redraws the text after a turn.
 */
#include "ui/pages/slider_view.h"

#include "ui/pages/pagers.h"

namespace tw::ui {
namespace {

Paddings defaultPaddings(const Screen& screen) {
    // One value serves left and right and another top and bottom, so the default area is centred
    // in the view.
    const double side = screen.ppi(150) - screen.L;
    const double end = screen.ppi(300) - screen.T;
    return {.left = side, .right = side, .top = end, .bottom = end};
}

}  // namespace

SliderView::SliderView(Parent parent, App& app, const SoundManager& sndMgr, Options options) : Group(parent) {
    const Screen& screen = app.screen;
    auto& view = add<PagerSlideView>(app, {.size = screen.size(),
                                           .rows = options.rows,
                                           .columns = options.columns,
                                           .totalRecordNum = options.itemCount,
                                           .paddings = options.paddings.value_or(defaultPaddings(screen))});
    view_ = view;
    view.setPosition(screen.center());
    view.setLazyLoading(true);
    view.setAutoBlank(true);
    // The sound manager is held by reference and must outlive the view's listeners.
    view.addFlipListener([&sndMgr] { sndMgr.flip(); });
    view.attachCellRender([fill = std::move(options.fillCell)](const auto& cell, PagerSlideView& grid) -> Group& {
        Group& group = grid.layout().add<Group>();
        if (fill) fill(group, grid, cell);
        group.setPosition(cell.position());
        return group;
    });

    // The lower edge of the last row, in this group's coordinates. With the view at y 500, yMax
    // 300 and a padding of 50 it is 750, and if the screen ends at 1000 the text stands at 875.
    const double gridBottom = view.y() + view.getBoundary().yMax - view.getBoundary().paddingY;
    addPageText(app, *this, view).setPosition({screen.CX, (gridBottom + screen.B) / 2});

    view.render();
    // Needs the cells that rendering has just made. The view therefore starts on page 1 and slides
    // to the wanted page.
    if (options.pageNo) view.swithToPage(*options.pageNo);
}

}  // namespace tw::ui
