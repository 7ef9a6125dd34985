/*
 * Runs a scrolling strip of items inside a fixed viewport. The content is either handed over
 * through setContent or insertContent, or built by render from the attached card maker; render
 * then connects the touch listeners. The items live in handleGroup_, which the scroller moves,
 * while itemList_ keeps their order and itemListeners_ their touch connections. After items change
 * their extent, resetBounds has to run so that the scroller knows the new length.
 */
#include "ui/lists/dragable_scroll_view.h"

#include "runtime/display/touch_area.h"

namespace tw::ui {

DragableScrollView::DragableScrollView(Parent parent, App& app, Options options)
    : Container(parent, options.size),
      app_(app),
      direction_(options.direction),
      recordNum_(options.recordNum),
      scroller_(app.engine.timers, app.engine.tweens, *this, options.direction, options.padding),
      handleGroup_(add<Group>()),
      frame_(add<DebugFrame>(options.size)) {
    // Covers the whole viewport from behind, so a touch beside the items still lands on the list.
    add<TouchArea>(options.size).toBack();
    // The finger's end may go elsewhere: to the item that it was handed to, or wherever a lost focus sends it.
    app.engine.input.afterTouch.add(*this, [this](const TouchEvent& event) {
        if (event.isOver() && gesture_ && gesture_->id == event.id) endGesture();
    });
}

// Ready content keeps render from building cards. Listeners for the new items are not connected
// here but in addEvent.
void DragableScrollView::setContent(Group& group, Items items) {
    insert(group);
    // The same group may be set again, and then it must not be removed.
    if (handleGroup_ && handleGroup_ != &group) handleGroup_->removeSelf();
    handleGroup_ = group;
    itemList_ = std::move(items);
    hasReadyContent_ = true;
    // The inserted group would otherwise cover the debug frame.
    frame_->toFront();
}

void DragableScrollView::insertContent(Group& contentGroup) {
    const auto items = contentGroup.childView();
    const Vec2 center = contentGroup.localBounds().center();
    // Puts the content's centre on the group's origin, which the placing below relies on.
    for (DisplayObject* item : items) item->translate(-center);
    setContent(contentGroup, {items.begin(), items.end()});

    // Content 1000 long in a viewport of 600 has an excess of 400 and moves by 200. It then runs
    // from -300 to 700, and its start meets the leading edge of a viewport centred on its origin.
    const double excess = along(direction_, contentGroup.contentBounds().size()) - along(direction_, size());
    contentGroup.setPosition(stride(direction_, excess / 2));
}

void DragableScrollView::attachCardRender(std::function<DisplayObject&(int, DragableScrollView&)> maker) {
    attachItem_ = std::move(maker);
}

void DragableScrollView::attachNewCardRender(std::function<DisplayObject*(DisplayObject&)> maker) {
    attachNewItem_ = std::move(maker);
}

void DragableScrollView::dealWithSpecialDrag(std::function<void(DisplayObject&, const DragEvent&)> handOver) {
    particularCaseDrag_ = std::move(handOver);
}

void DragableScrollView::attachAllTouchCallBack(std::function<void(const TouchEvent&)> callback) {
    onAllTouchCallback_ = std::move(callback);
}

void DragableScrollView::render() {
    if (!hasReadyContent_) buildItems();
    addEvent();
}

void DragableScrollView::buildItems() {
    require(attachItem_ || recordNum_ == 0, "the list has neither content nor a card renderer");
    // Rendering again starts from an empty list, so cards are not doubled.
    destroy();
    double start = leadingEdge(direction_, clipBox());
    for (int index = 1; index <= recordNum_; ++index) {
        DisplayObject& item = attachItem_(index, *this);
        handleGroup_->insert(item);
        const double length = along(direction_, item.contentBounds().size());
        // `start` is the item's leading edge. From -300 with a length of 100 and a gap of 10, the
        // first item is centred at -250 and the next one starts at -190.
        item.translate(stride(direction_, start + length / 2 - along(direction_, item.position())));
        start += length + sep_;
        itemList_.emplace_back(item);
    }
    // The strip rests with its first item on the leading edge; the padding is how far it may move from there.
    handleGroup_->setPosition({});
    resetBounds();
    handleGroup_->setPosition(stride(direction_, getPadding().before));
}

void DragableScrollView::addEvent() {
    // Connecting afresh also undoes lockItem: after this, only isLocked_ keeps an item silent.
    itemListeners_.clear();
    for (const auto& item : itemList_) {
        if (item && !(isLocked_ && isLocked_(*item))) listenTo(*item);
    }
    // Built cards were measured in buildItems already; content that was handed over is measured
    // here.
    if (hasReadyContent_) resetBounds();
    addTableViewTouchListener(Handling::Scroll);
}

void DragableScrollView::resetBounds() {
    // The old pad has to go before the group is measured, or the strip could never become shorter
    // than it.
    if (pad_) pad_->removeSelf();
    pad_ = handleGroup_->add<TouchArea>(handleGroup_->localBounds());
    // Behind the items, the pad catches touches in the gaps between them.
    pad_->toBack();
    scroller_.resetBounds(handleGroup());
}

void DragableScrollView::listenTo(DisplayObject& item) {
    // One entry per item: listening again replaces the former connection, and lockItem works by
    // erasing it.
    itemListeners_[&item] = app_.touchRecord.addFunctionListener(
        item, [this, &item](const TouchEvent& event) { return touchItem(item, event); });
}

void DragableScrollView::setSeparate(double space) {
    sep_ = space;
    // The space is added to the gaps already there: items at 0, 100 and 200 with a space of 10 go
    // to 0, 110 and 220. Before the cards are built there is nothing to move, and buildItems uses
    // the stored value.
    for (double shift = 0; const auto& item : itemList_) {
        if (item) item->translate(stride(direction_, shift));
        shift += space;
    }
    if (!itemList_.empty()) resetBounds();
}

void DragableScrollView::addListBkg(DisplayObject& background, bool stretch) {
    insert(0, background);
    if (stretch) background.setScale({width() / background.width(), height() / background.height()});
}

void DragableScrollView::roll(Milliseconds delay, Milliseconds time, Roll way, Callback onComplete) {
    // The axis follows from `way`, not from the list's direction, so a horizontal list can also
    // roll vertically.
    const Direction axis = way == Roll::Right || way == Roll::Left ? Direction::Horizontal : Direction::Vertical;
    scroller_.roll(axis, way == Roll::Right || way == Roll::Bottom, delay, time, std::move(onComplete));
}

void DragableScrollView::scrollToProperPosition() {
    if (!isScrollable() || !stripListener_.connected()) return;
    // Plays a touch without a finger, so the observer sees the same beginning and end as with a
    // real one; grab and release then let the scroller settle the strip.
    if (onAllTouchCallback_) {
        onAllTouchCallback_({.phase = TouchPhase::Began});
        onAllTouchCallback_({.phase = TouchPhase::Ended});
    }
    scroller_.grab();
    scroller_.release();
}

// Indexes start at 1, as they do for the card maker; one outside the list gives null.
Handle<DisplayObject> DragableScrollView::getItem(int index) const {
    return index >= 1 && index <= std::ssize(itemList_) ? itemList_[index - 1] : nullptr;
}

void DragableScrollView::handlItem(int index, const std::function<void(DisplayObject&)>& visit) const {
    if (const auto item = getItem(index)) visit(*item);
}

void DragableScrollView::lockItem(int index) {
    // An index outside the list looks up null, which is never a key, so nothing is erased.
    itemListeners_.erase(getItem(index).get());
}

void DragableScrollView::unlockItem(int index) {
    if (const auto item = getItem(index)) listenTo(*item);
}

void DragableScrollView::removeOneObject(int index) {
    const auto item = getItem(index);
    if (!item) return;
    // Must come before the erase, after which the index means the next item. With four items,
    // removing number 2 makes the old number 3 the new number 2.
    lockItem(index);
    itemList_.erase(itemList_.begin() + index - 1);
    item->removeSelf();
}

void DragableScrollView::destroy() {
    itemListeners_.clear();
    // The list is emptied before the first removal, so nothing that runs meanwhile finds a
    // half-removed one.
    for (const auto& item : std::exchange(itemList_, {})) {
        if (item) item->removeSelf();
    }
}

// The list is returned without content: the caller sets it, or attaches a card maker, and then
// calls render.
DragableScrollView& newScrollView(App& app, Group& parent, const ScrollViewOptions& options) {
    auto& list = parent.add<DragableScrollView>(
        app, {.size = options.size, .direction = options.direction, .padding = options.padding});
    list.setListScrollable(!options.scrollDisabled);
    list.setItemDragable(!options.dragDisabled);
    return list;
}

}  // namespace tw::ui
