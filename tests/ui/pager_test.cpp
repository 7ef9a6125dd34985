/*
 * Tests the paged card grid, from the bare geometry of PageGrid to PagerSlideView with its pagers
 * and the ready-made SliderView. Pages and cells are counted from 1, and the layout moves left by
 * one page width for each page turned. The Pager fixture attaches a flip listener and a renderer
 * that makes each card a button named after its id, so the notes tell turning a page from opening
 * a card. Tests call render themselves, after any further setup.
 */
#include "ui/pages/pagers.h"
#include "ui/pages/slider_view.h"
#include "ui_test.h"

namespace tw::test {
namespace {

using namespace ui;

TEST(PageGrid, SpacesCellsEvenlyAndCentresThem) {
    const PageGrid grid({1200, 800}, 2, 3, {.top = 100, .bottom = 100, .cellW = 200, .cellH = 150},
                        Direction::Horizontal);
    EXPECT_DOUBLE_EQ(grid.boundary().paddingX, 200);
    // The height left after both margins and two rows is 800 - 200 - 300 = 300, shared by three
    // gaps of 100.
    EXPECT_DOUBLE_EQ(grid.boundary().paddingY, 100);
    EXPECT_THAT(grid.centerOf(1), IsAt(-300, -125));
    EXPECT_THAT(grid.centerOf(6), IsAt(300, 125));
    // Cell 7 opens the second page, one page width to the right of cell 1: -300 + 1200 = 900.
    EXPECT_THAT(grid.centerOf(7), IsAt(900, -125));
}

TEST(PageGrid, ADragOfMoreThanFifteenPercentTurnsThePage) {
    const PageGrid grid({1000, 800}, 1, 1, {}, Direction::Horizontal);
    // The limit is 150 px on a page of 1000, and a negative drag goes forward. A drag of -1200 is
    // one whole page plus 200 px, so it turns two. The last two cases stop at the first and last
    // page.
    const struct {
        int from;
        double dragged;
        int to;
    } cases[] = {{2, -149, 2}, {2, 149, 2},   {2, 0, 2},   {2, -151, 3},
                 {2, 151, 1},  {2, -1200, 4}, {1, 400, 1}, {4, -400, 4}};
    for (const auto& [from, dragged, to] : cases) {
        EXPECT_EQ(grid.pageAfterDrag(grid.offsetOf(from) + dragged, dragged, 4), to) << from << " by " << dragged;
    }
}

/// Pages 1000 wide round (1000, 1000), of two cards each.
class Pager : public UiTest {
protected:
    static constexpr Vec2 onRightCard{1250, 1000};

    Pager() {
        view.setPosition({1000, 1000});
        view.addFlipListener(noting("flip"));
        view.attachCellRender([this](const PagerSlideViewCell& cell, PagerSlideView&) -> UiButton& {
            return addButton(std::to_string(cell.getId()), cell.position(),
                             {.type = ButtonType::RUDUButton, .canMoved = true});
        });
    }

    std::vector<int> renderedIds() {
        std::vector<int> ids;
        for (const auto& cell : view.getCells()) {
            if (cell.getDisplayObject()) ids.push_back(cell.getId());
        }
        return ids;
    }

    // 17 records at two a page make nine pages, the last with a single card. Changing either
    // number shifts the ids and page numbers expected below.
    PagerSlideView& view = stage.add<PagerSlideView>(app, {.size = {1000, 800}, .columns = 2, .totalRecordNum = 17});
};

TEST_F(Pager, ADragThatStartsOnACardTurnsThePageAndDoesNotOpenTheCard) {
    view.attachPagerRender(noting("pager"));
    view.render();
    drag(onRightCard, {700, 1000});
    wait(500ms);
    EXPECT_DOUBLE_EQ(view.layout().x(), -1000);
    tap(onRightCard);
    // Card 2 gets its press but no release, because the drag takes the touch over. The same spot
    // then holds card 4.
    EXPECT_EQ(takeNotes(), (Notes{"pager", "2 press", "flip", "pager", "4 press", "4 release"}));
}

TEST_F(Pager, TheLayoutFollowsTheAverageOfTwoFingers) {
    view.render();
    press({1000, 700}, 1);
    press({1000, 1300}, 2);
    move({800, 700}, 1);
    // One finger moved by -200 and the other by 0, which averages -100.
    EXPECT_DOUBLE_EQ(view.layout().x(), -100);
}

TEST_F(Pager, AFingerLiftedWhileDraggingIsOffIsForgotten) {
    view.render();
    press({1000, 700});
    view.setScrollAble(false);
    move({900, 700});
    lift({900, 700});
    view.setScrollAble(true);
    press({1000, 700});
    move({800, 700});
    // Just the 200 px of the second touch count; the move made while dragging was off adds
    // nothing.
    EXPECT_DOUBLE_EQ(view.layout().x(), -200);
}

TEST_F(Pager, LazyLoadingKeepsThreePages) {
    view.setLazyLoading(true);
    view.setAutoBlank(true);
    view.render();
    view.swithToPageImmediatly(5);
    // Page 5 holds cards 9 and 10, and its two neighbours are kept ready.
    EXPECT_EQ(renderedIds(), (std::vector{7, 8, 9, 10, 11, 12}));
    view.swithToPage(9);
    // Page 9 has no right neighbour. Card 18 lies beyond the 17 records and is the blank that
    // fills the page; the cards of the earlier pages have left the layout.
    EXPECT_EQ(renderedIds(), (std::vector{15, 16, 17, 18}));
    EXPECT_EQ(view.layout().numChildren(), 4u);
    EXPECT_EQ(takeNotes(), Notes{});
}

TEST_F(Pager, FewerRecordsLowerThePageButNeverBelowOne) {
    view.render();
    view.swithToPageImmediatly(9);
    view.adjustCellNum(3);
    // Three records fill two pages, so page 9 falls back to 2. With no records the page is still
    // 1, and a drag cannot leave it.
    EXPECT_EQ(view.getCurrentPageNo(), 2);
    EXPECT_EQ(renderedIds(), (std::vector{1, 2, 3}));
    view.adjustCellNum(0);
    EXPECT_EQ(view.getCurrentPageNo(), 1);
    drag(onRightCard, {700, 1000});
    EXPECT_EQ(view.getCurrentPageNo(), 1);
}

TEST_F(Pager, ADotTurnsToItsPage) {
    auto& dots = stage.add<DotPager>(app, {.spacing = 140});
    dots.setPosition({1000, 2000});
    dots.selectPage.add([this](int page) { view.swithToPageImmediatly(page); });
    view.attachPagerRender([&](PagerSlideView& grid) { dots.render(grid.getCurrentPageNo(), grid.getTotalPageNum()); });
    view.render();
    // Nine dots are centred on x = 1000, so dot 5 is at 1000, dot 6 at 1140 and dot 1 at 1000 - 4
    // * 140.
    tap({1140, 2000});
    EXPECT_EQ(view.getCurrentPageNo(), 6);
    tap({1000 - 4 * 140, 2000});
    EXPECT_EQ(view.getCurrentPageNo(), 1);
}

TEST_F(Pager, TheOneCallGridOpensOnTheAskedPage) {
    SoundManager sndMgr(app);
    SliderView& grid = SliderView::create(app, sndMgr, stage, {.itemCount = 25, .rows = 2, .columns = 3, .pageNo = 3});
    wait(300ms);
    EXPECT_EQ(grid.childrenOf<NumberPager>().front()->text().text(), "3 / 5");
    press(app.screen.center());
    // The grid is cleared while a finger is still down, and the lift that follows must cope with
    // its target being gone.
    grid.clearSelf();
    lift({});
}

}  // namespace
}  // namespace tw::test
