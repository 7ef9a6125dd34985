#include "driving/toolbar/icon_row.h"

#include "driving/level/level_sprites.h"
#include "runtime/display/touch_area.h"

namespace tw::driving {

namespace {

constexpr double rowScale = 0.38;

// In the row's units.
constexpr double gap = 50 / rowScale;
constexpr Size smallestTouchArea = Size{150, 320} * (1 / rowScale);

constexpr ui::ListPadding padding{10, 10};
constexpr double scrollMargin = 30;
constexpr Milliseconds shiftTime = 200ms;
constexpr Milliseconds rollDelay = 500ms;
constexpr Milliseconds rollTime = 1s;

/// Two road blocks are too tall for the strip.
double shrinkageOf(std::string_view name) {
    if (name == "kuai-8") return 0.5;
    return name == "kuai-18" ? 0.85 : 1;
}

}  // namespace

PropIcon::PropIcon(Parent parent, App& app, const ItemRecord& record) : Group(parent), record(record) {
    createSprFromZonecraft(app, *this, record.name).scaleBy(iconScaleOf(record.name));
    const Size shown = size();
    add<TouchArea>(
        Size{std::max(shown.width, smallestTouchArea.width), std::max(shown.height, smallestTouchArea.height)});
    setScale(record.scale * shrinkageOf(record.name));
    initWidth = shown.width * shrinkageOf(record.name);
}

IconRow::IconRow(Parent parent, App& app, Size size, const std::vector<ItemRecord>& items)
    : DragableScrollView(parent, app, {.size = size, .padding = padding}), transMgr_(app) {
    if (items.empty()) return;

    Group& row = add<Group>();
    for (double left = 0; const ItemRecord& item : items) {
        PropIcon& icon = row.add<PropIcon>(app, item);
        icon.initPosX = left + icon.initWidth / 2;
        icon.setX(icon.initPosX);
        left += icon.initWidth + gap;
        icons_.push_back(&icon);
    }
    row.setScale(rowScale);
    row.setX(clipBox().xMin - row.localBounds().xMin * rowScale);
    restX_ = row.x() + padding.before;

    setContent(row, {icons_.begin(), icons_.end()});
    render();
    setListScrollable(overflows());
    roll(rollDelay, rollTime);
}

void IconRow::setShown(PropIcon& icon, bool shown) {
    if (icon.isVisible() == shown) return;
    icon.setVisible(shown);
    transMgr_.cancel(icon);
    icon.setX(icon.initPosX);

    const double shift = (icon.initWidth + gap) * (shown ? 1 : -1);
    getPadding().after += shift * rowScale;
    for (PropIcon* later : std::span(std::ranges::find(icons_, &icon) + 1, icons_.end())) {
        later->initPosX += shift;
        transMgr_.cancel(*later);
        transMgr_.add(*later, {.time = shiftTime, .x = later->initPosX});
    }
    settle();
}

bool IconRow::overflows() const {
    double length = 0;
    for (const PropIcon* icon : icons_) {
        if (icon->isVisible()) length += (icon->initWidth + gap) * rowScale;
    }
    return length > width() - scrollMargin;
}

void IconRow::settle() {
    setListScrollable(overflows());
    transMgr_.cancel(handleGroup());
    if (isScrollable()) {
        scrollToProperPosition();
    } else {
        transMgr_.add(handleGroup(), {.time = shiftTime, .x = restX_, .easing = Easing::OutQuad});
    }
}

}  // namespace tw::driving
