#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "frame/app.h"
#include "frame/time/transition_manager.h"
#include "runtime/display/group.h"
#include "ui/debug_frame.h"
#include "ui/pages/page_grid.h"

namespace tw::ui {

/// One place in a paged view, and what is shown there while it is rendered.
class PagerSlideViewCell {
public:
    PagerSlideViewCell(int id, Vec2 position) : id_(id), position_(position) {}

    /// The record's number, from 1. A blank cell's is above the record count.
    int getId() const { return id_; }
    /// Its centre in the view's layout.
    Vec2 position() const { return position_; }

    Handle<DisplayObject> getDisplayObject() const { return displayObject_; }
    void setDisplayObject(DisplayObject& object) { displayObject_ = object; }
    void clearDisplayObject() {
        if (displayObject_) displayObject_->removeSelf();
    }

private:
    int id_;
    Vec2 position_;
    Handle<DisplayObject> displayObject_;
};

/// A clipped grid of cells whose pages are turned by dragging. Pages count from 1, and an empty grid is on page 1.
class PagerSlideView : public Container {
public:
    using Cell = PagerSlideViewCell;
    /// Makes a cell's picture, best in `view.layout()`, and moves it to `cell.position()`.
    using CellRender = std::function<DisplayObject&(const Cell& cell, PagerSlideView& view)>;
    using PagerRender = std::function<void(PagerSlideView& view)>;

    struct Options {
        Size size;
        int rows = 1;
        int columns = 1;
        int totalRecordNum = 0;
        Paddings paddings;
        Direction direction = Direction::Horizontal;
    };

    static constexpr Milliseconds defaultSwitchTime = 200ms;

    PagerSlideView(Parent parent, App& app, const Options& options);

    /// May be replaced at any time; `refresh` then shows the difference.
    void attachCellRender(CellRender render) { cellRenderFunc_ = std::move(render); }
    /// Called after every rendering and once a page has come to rest: the place to redraw a pager.
    void attachPagerRender(PagerRender render) { pageRenderFunc_ = std::move(render); }
    /// Called when a drag, and nothing else, has changed the page. Disconnect the result to remove it.
    Connection addFlipListener(Callback listener) { return flipListeners_.add(std::move(listener)); }
    Listeners<void()>& getFlipListeners() { return flipListeners_; }

    /// Keeps only the current page and its neighbours rendered. Set it before `render`.
    void setLazyLoading(bool lazy) { lazyLoading_ = lazy; }
    bool isLazyLoading() const { return lazyLoading_; }
    /// Fills the last page with blank cells. Set it before `render`.
    void setAutoBlank(bool autoBlank) { autoBlank_ = autoBlank; }
    void setScrollAble(bool scrollAble) { scrollAble_ = scrollAble; }
    bool isScrollAble() const { return scrollAble_; }
    void setDebug(bool debug) { debugMode_ = debug; }
    void showStroke(bool show, double width, std::optional<Color> color = {}) { frame_->show(show, width, color); }

    /// Renders the cells and starts to listen.
    void render();
    /// Renders every cell anew.
    void refresh();
    /// As `refresh` with another record count. The current page may be lowered, but the layout does not move.
    void adjustCellNum(int totalRecordNum);

    /// With lazy loading it always takes the default time. The page is not checked.
    void swithToPage(int pageNo, Milliseconds time = defaultSwitchTime);
    void swithToPageImmediatly(int pageNo);
    int getCurrentPageNo() const { return currentPageNo_; }
    /// Moves nothing.
    void setCurrentPageNo(int pageNo) { currentPageNo_ = pageNo; }

    int totalRecordNum() const { return totalRecordNum_; }
    int getTotalPageNum() const { return grid_.pagesFor(totalRecordNum_); }
    int getCellPageNo(int id) const { return grid_.pageOf(id); }
    int getCellsPerPage() const { return grid_.cellsPerPage(); }
    int getRowNum() const { return grid_.rows(); }
    int getColumnNum() const { return grid_.columns(); }
    const Boundary& getBoundary() const { return grid_.boundary(); }

    /// Cells, and spans and pointers to them, last until the next `refresh` or `adjustCellNum`.
    std::span<Cell> getCells() { return cells_; }
    std::span<Cell> getCellsInCurrentPage() { return cellsOfPage(currentPageNo_); }
    Cell* getCellById(int id);
    std::vector<Handle<DisplayObject>> getAllCellsObject() const;

    /// Holds the rendered cells, and moves when pages turn.
    Group& layout() const { return *layout_; }
    /// For tweens that end with the view.
    TransitionManager& transMgr() { return transMgr_; }

    /// Forgets a dragging finger and gives it back to the touch manager.
    void clearFinger(TouchId id);

protected:
    void onRemove() override;

private:
    std::span<Cell> cellsOfPage(int pageNo);
    void generateCells();
    void renderCells(std::span<Cell> cells);
    void lazyLoad();
    void renderPager();
    void debug(std::string_view line) const;

    bool touchView(const ManagedTouch& event);
    void addFinger(const TouchEvent& event);
    void moveFinger(const TouchEvent& event);
    void snap();
    double offset() const { return along(grid_.direction(), layout().position()); }

    App& app_;
    PageGrid grid_;
    int totalRecordNum_;
    int currentPageNo_ = 1;
    bool lazyLoading_ = false;
    bool autoBlank_ = false;
    bool scrollAble_ = true;
    bool debugMode_ = false;

    TransitionManager transMgr_;
    Handle<Group> layout_;
    Handle<DebugFrame> frame_;
    std::vector<Cell> cells_;
    CellRender cellRenderFunc_;
    PagerRender pageRenderFunc_;
    Listeners<void()> flipListeners_;

    std::map<TouchId, Vec2> fingers_;
    double dragStart_ = 0;  ///< the layout's offset when the latest finger came
};

}  // namespace tw::ui
