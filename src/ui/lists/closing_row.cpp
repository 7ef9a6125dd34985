#include "ui/lists/closing_row.h"

namespace tw::ui {
namespace {

/// A row that leaves less than this of the list free still scrolls.
constexpr double scrollMargin = 30;
constexpr Milliseconds slideTime = 200ms;

}  // namespace

ClosingRow::ClosingRow(App& app, DragableScrollView& list, double gap,
                       const std::function<double(const DisplayObject&)>& widthOf)
    : list_(list), transMgr_(app), gap_(gap), startX_(list.handleGroup().x() + list.getPadding().before) {
    for (const auto& item : list.getList()) slots_.push_back({item.get(), widthOf(*item)});
}

bool ClosingRow::setShown(DisplayObject& item, bool shown) {
    const auto slot = std::ranges::find(slots_, &item, &Slot::item);
    require(slot != slots_.end(), "the item is not in this row");
    if (item.isVisible() == shown) return false;

    item.setVisible(shown);
    list_.getPadding().after += (shown ? 1 : -1) * pitchOf(*slot);
    closeUp(item);
    keepInReach();
    return true;
}

bool ClosingRow::isEmpty() const {
    return std::ranges::none_of(slots_, &DisplayObject::isVisible, &Slot::item);
}

bool ClosingRow::overflows() const {
    double length = 0;
    for (const Slot& slot : slots_) {
        if (slot.item->isVisible()) length += pitchOf(slot);
    }
    return length > list_.width() - scrollMargin;
}

void ClosingRow::closeUp(const DisplayObject& changed) {
    // Every place is worked out afresh, so a change that comes in the middle of a slide cannot shift the row.
    double left = 0;
    for (const auto& [item, width] : slots_) {
        const double x = left + width / 2;
        transMgr_.cancel(*item);
        if (item == &changed) item->setX(x);
        if (item->x() != x) transMgr_.add(*item, {.time = slideTime, .x = x});
        if (item->isVisible()) left += width + gap_;
    }
}

void ClosingRow::keepInReach() {
    const bool scrolls = overflows();
    transMgr_.cancel(list_.handleGroup());
    list_.setListScrollable(scrolls);
    if (scrolls) return list_.scrollToProperPosition();
    // No finger can scroll it any more, so wherever it was left, it goes back to its start.
    transMgr_.add(list_.handleGroup(), {.time = slideTime, .x = startX_, .easing = Easing::OutQuad});
}

}  // namespace tw::ui
