/*
 * Fills a sliding layout with cells made by a callback, and turns its pages by touch or by call.
 * Cells are plain records that are thrown away and rebuilt at each refresh, while their pictures
 * live in the layout. Touches shift the layout directly; once a finger ends, the grid picks a page
 * and a tween carries the layout there. Both ways of turning a page set the page number first,
 * because lazy loading decides from it what to keep.
 */
#include "ui/pages/pager_slide_view.h"

#include <ranges>

#include "runtime/display/touch_area.h"

namespace tw::ui {
namespace {

// Applies without lazy loading; with it, a snap takes the 200 ms of defaultSwitchTime.
constexpr Milliseconds snapTime = 400ms;

}  // namespace

PagerSlideView::PagerSlideView(Parent parent, App& app, const Options& options)
    : Container(parent, options.size),
      app_(app),
      grid_(options.size, options.rows, options.columns, options.paddings, options.direction),
      totalRecordNum_(options.totalRecordNum),
      transMgr_(app),
      layout_(add<Group>()) {
    add<TouchArea>(options.size);
    frame_ = add<DebugFrame>(options.size);
}

void PagerSlideView::onRemove() {
    // The handler captures this view, so it must be gone before the view is.
    app_.touchManager.unregister(*this, *this);
    transMgr_.cancelAll();
    debug("cleared");
}

void PagerSlideView::render() {
    debug(fmt::format("lazy loading mode = {}", lazyLoading_));
    refresh();
    app_.touchManager.registerHandler(*this, *this, [this](const ManagedTouch& event) { return touchView(event); });
    debug("touch event added");
}

void PagerSlideView::refresh() {
    generateCells();
    debug("rendering...");
    if (lazyLoading_) {
        lazyLoad();
    } else {
        renderCells(cells_);
        debug("all cells loaded");
    }
    renderPager();
}

void PagerSlideView::adjustCellNum(int totalRecordNum) {
    debug(fmt::format("adjust cells num:{}", totalRecordNum));
    totalRecordNum_ = totalRecordNum;
    // With 10 cells a page, going from 25 records to 12 lowers page 3 to page 2. The inner maximum
    // keeps page 1 when no records are left.
    currentPageNo_ = std::min(currentPageNo_, std::max(getTotalPageNum(), 1));
    refresh();
}

void PagerSlideView::generateCells() {
    // The pictures have to be removed while the cells still know them, as the list is emptied
    // here.
    for (Cell& cell : std::exchange(cells_, {})) cell.clearDisplayObject();
    debug("all display objects in cells has been cleared");

    // With 7 records and 6 cells a page, blanks bring the count to 12, so the render callback also
    // gets cells 8 to 12, which have no record.
    const int count = autoBlank_ ? getTotalPageNum() * getCellsPerPage() : totalRecordNum_;
    debug(fmt::format("draw cell ...{}", count));
    for (int id = 1; id <= count; ++id) cells_.emplace_back(id, grid_.centerOf(id));
}

void PagerSlideView::renderCells(std::span<Cell> cells) {
    debug(fmt::format("cell num:{}", cells.size()));
    for (Cell& cell : cells) {
        // Lets lazy loading pass whole pages again and again without making a picture twice. The
        // callback is required just for cells that lack one, so an empty grid works without it.
        if (cell.getDisplayObject()) continue;
        require(cellRenderFunc_, "no cellRender method");
        debug(fmt::format("load cell:{}", cell.getId()));
        DisplayObject& object = cellRenderFunc_(cell, *this);
        cell.setDisplayObject(object);
        layout().insert(object);
    }
}

void PagerSlideView::lazyLoad() {
    if (!lazyLoading_) return;
    debug("lazy loading");
    debug(fmt::format("cell has object:{}", getAllCellsObject().size()));
    for (Cell& cell : cells_) {
        const int page = getCellPageNo(cell.getId());
        // On page 4, pictures of pages 3 to 5 stay and the others go. The cells themselves remain,
        // ready to be rendered again.
        if (!cell.getDisplayObject() || std::abs(page - currentPageNo_) <= 1) continue;
        debug(fmt::format("clear cell:{} - {}", page, cell.getId()));
        cell.clearDisplayObject();
    }
    // The current page comes first, then its neighbours. Next to the first or last page the span
    // is empty and is skipped.
    for (const int page : {currentPageNo_, currentPageNo_ - 1, currentPageNo_ + 1}) {
        if (cellsOfPage(page).empty()) continue;
        debug(fmt::format(" test :{} ", page));
        renderCells(cellsOfPage(page));
        debug(fmt::format("page {} rendered ok", page));
    }
}

void PagerSlideView::renderPager() {
    if (pageRenderFunc_) pageRenderFunc_(*this);
}

void PagerSlideView::debug(std::string_view line) const {
    if (debugMode_) app_.log.debug("scroll view - {}", line);
}

std::span<PagerSlideViewCell> PagerSlideView::cellsOfPage(int pageNo) {
    const auto startOf = [this](int page) {
        // Clamping both ends makes page 0 and pages past the end empty, and cuts the last page
        // short: with 7 cells and 6 a page, page 2 is just cell 7.
        return cells_.begin() + std::clamp<std::ptrdiff_t>((page - 1) * getCellsPerPage(), 0, std::ssize(cells_));
    };
    return {startOf(pageNo), startOf(pageNo + 1)};
}

PagerSlideViewCell* PagerSlideView::getCellById(int id) {
    return id >= 1 && id <= std::ssize(cells_) ? &cells_[id - 1] : nullptr;
}

std::vector<Handle<DisplayObject>> PagerSlideView::getAllCellsObject() const {
    std::vector<Handle<DisplayObject>> objects;
    for (const Cell& cell : cells_) {
        if (cell.getDisplayObject()) objects.push_back(cell.getDisplayObject());
    }
    return objects;
}

void PagerSlideView::swithToPage(int pageNo, Milliseconds time) {
    currentPageNo_ = pageNo;
    lazyLoad();
    TweenOptions slide{.time = lazyLoading_ ? defaultSwitchTime : time, .onComplete = [this] { renderPager(); }};
    coordinate(slide, grid_.direction()) = grid_.offsetOf(pageNo);
    // An earlier slide must be dropped before the new one is added, or two tweens would pull at
    // the layout.
    transMgr_.cancel(layout());
    transMgr_.add(layout(), std::move(slide));
}

void PagerSlideView::swithToPageImmediatly(int pageNo) {
    currentPageNo_ = pageNo;
    lazyLoad();
    transMgr_.cancel(layout());
    layout().setPosition(stride(grid_.direction(), grid_.offsetOf(pageNo)));
    renderPager();
}

bool PagerSlideView::touchView(const ManagedTouch& event) {
    if (event.isOver()) {
        // The end of a finger that this view does not hold is left to others. A held one is
        // released even if scrolling was switched off during the drag.
        if (!event.isFocused) return false;
        clearFinger(event.id);
        if (scrollAble_ && event.phase == TouchPhase::Ended) snap();
        return scrollAble_;
    }
    if (!scrollAble_) return false;
    // A finger that moves and has no holder was let go by a card.
    if (!event.isFocused) addFinger(event);
    if (event.phase == TouchPhase::Moved) moveFinger(event);
    return true;
}

void PagerSlideView::addFinger(const TouchEvent& event) {
    // A finger whose focus was cleared never told us of its end.
    std::erase_if(fingers_, [this](const auto& each) { return app_.touchManager.getFocusTarget(each.first) != this; });
    fingers_[event.id] = event.position;
    app_.touchManager.setFocus(*this, event.id);
    // Each new finger restarts the measure, so a snap judges the distance moved since the latest
    // one came down.
    dragStart_ = offset();
    transMgr_.cancel(layout());
}

void PagerSlideView::moveFinger(const TouchEvent& event) {
    // When one of two fingers lifts, a snap starts while the other still drags; its next move
    // stops that slide.
    transMgr_.cancel(layout());
    // The exchange stores the new position and yields the old one. With two fingers down, a step
    // of 10 by one of them moves the layout by 5.
    const Vec2 step = event.position - std::exchange(fingers_[event.id], event.position);
    // The layout follows the fingers' average.
    layout().translate(stride(grid_.direction(), along(grid_.direction(), step) / std::ssize(fingers_)));
}

void PagerSlideView::clearFinger(TouchId id) {
    fingers_.erase(id);
    app_.touchManager.unsetFocus(id);
}

void PagerSlideView::snap() {
    const int before = currentPageNo_;
    swithToPage(grid_.pageAfterDrag(offset(), offset() - dragStart_, getTotalPageNum()), snapTime);
    // The page number has already changed though the slide has just begun, so listeners hear of
    // the flip at its start. Falling back to the same page emits nothing.
    if (currentPageNo_ != before) flipListeners_.emit();
}

}  // namespace tw::ui
