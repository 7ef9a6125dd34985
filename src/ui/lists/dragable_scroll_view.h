#pragma once

#include <functional>
#include <map>
#include <vector>

#include "frame/app.h"
#include "ui/debug_frame.h"
#include "ui/lists/drag_out.h"
#include "ui/lists/strip_scroller.h"

namespace tw::ui {

/// A clipped strip of items that scrolls with fling and bounce, and out of which a finger pulls new objects: upward
/// from a horizontal list, rightward from a vertical one. It follows one finger at a time. Items count from 1.
///
///     auto& list = newHorizontalList(app, toolbar, size, {.before = 150, .after = 100});
///     list.setContent(row, icons);
///     list.attachNewCardRender([](DisplayObject& icon) -> DisplayObject* { ... });
///     list.onNewDragTouch([](DisplayObject& part, const DragEvent& event) { ...; return true; });
///     list.render();
class DragableScrollView : public Container {
public:
    using Items = std::vector<Handle<DisplayObject>>;

    struct Options {
        Size size;
        Direction direction = Direction::Horizontal;
        int recordNum = 0;  ///< how many items `render` asks `attachCardRender`'s function for
        ListPadding padding;
    };

    /// Where the strip travels when it rolls in: `Right` and `Bottom` go from the end to the start.
    enum class Roll { Right, Bottom, Left, Top };

    /// What the moving group does with its touches: scroll and pull out, or only report their ends.
    enum class Handling { Scroll, PencilView };

    DragableScrollView(Parent parent, App& app, Options options);

    /// Makes a ready group the moving one. `items` lie anywhere inside it. Place the group, then call `render`.
    void setContent(Group& group, Items items);
    /// As `setContent`, with the group's children as the items, placed so that they start at the leading edge.
    void insertContent(Group& contentGroup);
    /// For lists without ready content: makes one item, in any group. The list lays the items out in a row.
    void attachCardRender(std::function<DisplayObject&(int index, DragableScrollView&)> maker);
    /// Builds the items if that is the list's job, takes the strip's position as its rest, and starts to listen.
    /// It also puts an invisible pad behind the items, into the moving group.
    void render();
    /// Replaces the moving group's touch handling. `callback` gets the moves of a horizontal list that scrolls, or
    /// the ends of a pencil view's touches.
    void addTableViewTouchListener(Handling handling, std::function<void(const TouchEvent&)> callback = {});

    /// Makes the object that takes over a finger pulled out of an item, at the origin of any group; null refuses.
    void attachNewCardRender(std::function<DisplayObject*(DisplayObject& item)> maker);
    /// The touch handler of new objects, in place of `dragFreely`. It should take the finger's focus at `Began`.
    void onNewDragTouch(DragHandler handler) { onNewDragTouch_ = std::move(handler); }
    /// Replaces the whole hand-over: the new object gets no handler, and this is called with the made-up start.
    void dealWithSpecialDrag(std::function<void(DisplayObject&, const DragEvent&)> handOver);
    /// Asked when the default handler drops a new object. Unless it answers true, the object flies back and goes.
    void onDragRelease(std::function<bool(DisplayObject&)> keep) { newItemOnRelease_ = std::move(keep); }
    /// Sees every event of the moving group first.
    void attachAllTouchCallBack(std::function<void(const TouchEvent&)> callback);
    /// Says which items `render` leaves locked.
    void attachLockTest(std::function<bool(const DisplayObject&)> isLocked) { isLocked_ = std::move(isLocked); }
    /// Unless `keep`, flies the object to `originPos` of its parent and removes it.
    void destroyDragObject(DisplayObject& object, Vec2 originPos, bool keep = false);

    /// Whether the default handler stops listening after an object's first drag.
    void setReleaseEvent(bool dragRelease) { dragRelease_ = dragRelease; }
    void setListScrollable(bool scrollable) { isScrollable_ = scrollable; }
    void setItemDragable(bool dragable) { isDragable_ = dragable; }
    bool isScrollable() const { return isScrollable_ && !scroller_.isRolling(); }
    bool isDragable() const { return isDragable_ && !scroller_.isRolling(); }

    /// Live: change `after` when an item is hidden or shown, and the end stop follows.
    ListPadding& getPadding() { return scroller_.padding(); }
    void setPadding(ListPadding padding) { scroller_.padding() = padding; }
    /// Extra space between neighbours. Items that exist are moved apart by that much more.
    void setSeparate(double space = 0);

    /// Moves the object behind everything in the list, stretched over it if asked.
    void addListBkg(DisplayObject& background, bool stretch);
    void showStroke(bool show, double width, std::optional<Color> color = {}) { frame_->show(show, width, color); }

    /// The entrance slide. Until it ends the list neither scrolls nor lets anything out.
    void roll(Milliseconds delay, Milliseconds time, Roll way = Roll::Right, Callback onComplete = {});
    /// If the list is scrollable: stops a fling and eases the strip back inside its bounds.
    void scrollToProperPosition();

    Direction direction() const { return direction_; }
    Group& handleGroup() const { return *handleGroup_; }
    const Items& getList() const { return itemList_; }
    Handle<DisplayObject> getItem(int index) const;
    void handlItem(int index, const std::function<void(DisplayObject&)>& visit) const;
    void lockItem(int index);
    void unlockItem(int index);
    /// Later items move up one index. Nothing is laid out again.
    void removeOneObject(int index);
    /// Removes every item.
    void destroy();

private:
    /// What has been decided about the finger that the list follows.
    enum class Decision { Pending, Scroll, DragOut, Nothing };

    struct Gesture {
        TouchId id;
        Vec2 last;
        Decision decision = Decision::Pending;
    };

    void buildItems();
    void addEvent();
    void resetBounds();
    void listenTo(DisplayObject& item);

    bool touchStrip(const TouchEvent& event);
    bool touchItem(DisplayObject& item, const TouchEvent& event);
    void decide(const TouchEvent& event);
    void endGesture();
    void pullOut(DisplayObject& item, const TouchEvent& event);
    void handOverToDefault(DisplayObject& object, const DragEvent& start);

    App& app_;
    Direction direction_;
    int recordNum_;
    StripScroller scroller_;
    Handle<Group> handleGroup_;
    Handle<DebugFrame> frame_;
    Handle<DisplayObject> pad_;
    Items itemList_;
    double sep_ = 0;
    bool hasReadyContent_ = false;
    bool isScrollable_ = true;
    bool isDragable_ = true;
    bool dragRelease_ = true;

    std::function<DisplayObject&(int, DragableScrollView&)> attachItem_;
    std::function<DisplayObject*(DisplayObject&)> attachNewItem_;
    std::function<bool(const DisplayObject&)> isLocked_;
    std::function<bool(DisplayObject&)> newItemOnRelease_;
    std::function<void(DisplayObject&, const DragEvent&)> particularCaseDrag_;
    std::function<void(const TouchEvent&)> onAllTouchCallback_;
    DragHandler onNewDragTouch_;

    std::optional<Gesture> gesture_;
    Subscription stripListener_;
    std::map<const DisplayObject*, Subscription> itemListeners_;
};

inline DragableScrollView& newHorizontalList(App& app, Group& parent, Size size, ListPadding padding = {},
                                             int recordNum = 0) {
    return parent.add<DragableScrollView>(app, {size, Direction::Horizontal, recordNum, padding});
}

inline DragableScrollView& newVerticalList(App& app, Group& parent, Size size, ListPadding padding = {},
                                           int recordNum = 0) {
    return parent.add<DragableScrollView>(app, {size, Direction::Vertical, recordNum, padding});
}

struct ScrollViewOptions {
    Size size;
    Direction direction = Direction::Horizontal;
    ListPadding padding;
    bool scrollDisabled = false;
    bool dragDisabled = false;
};

/// A list to be filled by `insertContent`.
DragableScrollView& newScrollView(App& app, Group& parent, const ScrollViewOptions& options);

}  // namespace tw::ui
