/*
 * Builds paged grids of cards and what goes with them. A grid is created and configured first and
 * is drawn at its opening page by showCards. Dots and grid are linked both ways: choosing a dot
 * turns the page, and a render of the pager redraws the dots. Grids and dots are added to the
 * scene's view, and their listeners hold plain references, so these objects must outlive the
 * calls.
 */
#include "front/common/card_grid.h"

#include "frame/app.h"
#include "frame/display/zoom.h"
#include "ui/components/rudu_button.h"
#include "ui/pages/pagers.h"

namespace tw::front {
namespace {

/// The width of the screen, in cards, above which a third column fits.
constexpr double roomForThree = 3.8;
constexpr double cardFrame = 150;  // design units, both sides together
constexpr double roadDotSpacing = 140;

}  // namespace

ui::PagerSlideView& addCardGrid(MyScene& scene, const CardGridOptions& options) {
    const Screen& screen = scene.app.screen;
    const ui::Paddings paddings{
        .top = options.top, .bottom = options.bottom, .cellW = options.card.width, .cellH = options.card.height};
    auto& grid = scene.view().add<ui::PagerSlideView>(scene.app, {.size = screen.size(),
                                                                  .rows = options.rows,
                                                                  .columns = options.columns,
                                                                  .totalRecordNum = options.cardCount,
                                                                  .paddings = paddings});
    grid.setPosition(screen.center());
    grid.addFlipListener([&scene] { scene.sndMgr.flip(); });
    return grid;
}

ui::PagerSlideView& addCarCardGrid(MyScene& scene, int cardCount) {
    const Size card = scene.app.images.sizeOf(carCardImage);
    // For a card 400 wide, a screen of 1600 holds 4.0 cards and gets three columns, while one of
    // 1500 holds 3.75 and gets two. With two rows that makes six or four cards a page.
    const int columns = scene.app.screen.RW / card.width > roomForThree ? 3 : 2;
    ui::PagerSlideView& grid = addCardGrid(
        scene, {.rows = 2, .columns = columns, .cardCount = cardCount, .card = card, .top = 70, .bottom = 250});
    grid.setAutoBlank(true);
    return grid;
}

void showCards(ui::PagerSlideView& grid, PageNo pageNo) {
    // No page number means the first page, and one out of range goes to the nearest end: with 4
    // pages, 9 becomes 4 and 0 becomes 1. The inner max covers a grid without pages, since
    // std::clamp needs an upper bound no lower than the lower one.
    const int page = std::clamp(pageNo.value_or(1), 1, std::max(grid.getTotalPageNum(), 1));
    grid.setCurrentPageNo(page);  // or a lazy grid would build its first pages for nothing
    grid.render();
    grid.swithToPageImmediatly(page);
}

void addRoadDots(MyScene& scene, ui::PagerSlideView& grid, Vec2 position) {
    auto& dots = scene.view().add<ui::DotPager>(scene.app, {.spacing = roadDotSpacing,
                                                            .otherImage = "assets/psd/select/images/square1.png",
                                                            .currentImage = "assets/psd/select/images/square2.png"});
    dots.setPosition(position);
    // The dots may outlast the grid, so the listener that refers to the grid is bound to the
    // grid's life.
    dots.selectPage.add(grid.whileAlive([&grid](int page) {
        const int distance = std::abs(page - grid.getCurrentPageNo());
        // The time grows with the distance but never drops below 200 ms: from page 1 to 2 takes
        // 200 ms, from 1 to 5 takes 400 ms. The distance is taken before the switch, while the
        // current page is still the old one.
        grid.swithToPage(page, 100ms * std::max(distance, 2));
    }));
    grid.attachPagerRender([&dots](auto& pages) { dots.render(pages.getCurrentPageNo(), pages.getTotalPageNum()); });
}

ui::UiButton& addCardButton(MyScene& scene, Group& parent, const std::string& cardImage, ui::ButtonHandler onRelease) {
    // The handler is copied into the closure, which outlives this call, and the parameter stays
    // intact for the test further down.
    const auto released = [&scene, onRelease](const ui::ButtonEvent& event) {
        scene.sndMgr.tap();
        onRelease(event);
    };
    ui::UiButton& card = ui::newGroupButton(scene.app, parent,
                                            {.defaultList = {{cardImage}},
                                             .type = ui::ButtonType::RUDUButton,
                                             .canMoved = true,
                                             .onEvent = ui::pressAndRelease({}, released)});
    // Without a handler the release would call an empty function, so such a card is disabled but
    // still shown.
    if (!onRelease) ui::Component::disable<ui::RUDUButton>(card);
    return card;
}

void fitToCarCard(const App& app, DisplayObject& picture) {
    const Size card = app.images.sizeOf(carCardImage);
    // The frame is given in design units and has to be converted before it is taken from the
    // image's size. It covers both sides, so it is subtracted once: if it comes to 100, a 500 by
    // 400 card leaves 400 by 300 for the picture.
    const double frame = app.screen.ppi(cardFrame);
    zoomObject(picture, {card.width - frame, card.height - frame}, ScaleType::Clamp);
}

}  // namespace tw::front
