/*
 * Draws a page number and page count as dots or as text. The dots are rebuilt at each rendering,
 * whereas the text object is kept and rewritten. The pagers hold no page of their own: the caller,
 * or the view through its page renderer, passes the state in.
 */
#include "ui/pages/pagers.h"

#include "runtime/display/image_rect.h"
#include "ui/components/rudu_button.h"

namespace tw::ui {

DotPager::DotPager(Parent parent, App& app) : DotPager(parent, app, Options{}) {}

void DotPager::render(int currentPageNo, int totalPageNum) {
    clear();
    for (int page = 1; page <= totalPageNum; ++page) {
        ImageRect& dot =
            app_.images.newImageRect(*this, page == currentPageNo ? options_.currentImage : options_.otherImage);
        // Centres the row on x = 0: at a spacing of 80, three dots stand at -80, 0 and 80, and
        // four at -120, -40, 40 and 120.
        dot.setX((page - (totalPageNum + 1) / 2.0) * options_.spacing);
        const auto select = [this, page](const TouchEvent&) { selectPage.emit(page); };
        Component::add<RUDUButton>(app_, dot, {.overScale = 1, .onRelease = select});
    }
}

NumberPager::NumberPager(Parent parent, App& app)
    : Group(parent), app_(app), text_(add<Text>({.text = "hello", .fontSize = 32})) {}

void NumberPager::render(int currentPageNo, int totalPageNum) {
    app_.log.debug("current:{}", currentPageNo);
    text_->setText(fmt::format("{}/{}", currentPageNo, totalPageNum));
}

NumberPager& addPageText(App& app, Group& parent, PagerSlideView& view) {
    NumberPager& pager = parent.add<NumberPager>(app);
    pager.text().setFontSize(app.screen.ppi(65));
    // The view keeps this callback, which refers to the pager by plain reference, hence the tie to
    // the pager's life.
    view.attachPagerRender(pager.whileAlive([&pager](PagerSlideView& grid) {
        pager.text().setText(fmt::format("{} / {}", grid.getCurrentPageNo(), grid.getTotalPageNum()));
    }));
    return pager;
}

}  // namespace tw::ui
