/*
 * Turns item records into icons placed left to right in the row's units, then shrinks them all
 * together by rowScale. The finished row becomes the content of the scroll view, and closing_ gets
 * the same gap and initWidth that placed the icons, so that closing up agrees with this first
 * layout. Scrolling is set after that, from whether the icons overflow.
 */
#include "driving/toolbar/icon_row.h"

#include "driving/level/level_sprites.h"
#include "runtime/display/touch_area.h"

namespace tw::driving {

namespace {

constexpr double rowScale = 0.38;

// In the row's units.
constexpr double gap = 50 / rowScale;
// Dividing by rowScale cancels the row's shrinking, so 150 becomes about 395 here; the icon's own
// scale still applies to it.
constexpr Size smallestTouchArea = Size{150, 320} * (1 / rowScale);

constexpr ui::ListPadding padding{10, 10};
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
    // Taken before the touch area joins the group, so that initWidth goes by the picture alone.
    const Size picture = size();
    add<TouchArea>(
        Size{std::max(picture.width, smallestTouchArea.width), std::max(picture.height, smallestTouchArea.height)});
    const double shrinkage = shrinkageOf(record.name);
    setScale(record.scale * shrinkage);
    // The row spaces its icons as wide as they are shown.
    initWidth = picture.width * std::abs(record.scale.x) * shrinkage;
}

IconRow::IconRow(Parent parent, App& app, Size size, const std::vector<ItemRecord>& items)
    : DragableScrollView(parent, app, {.size = size, .padding = padding}) {
    if (items.empty()) return;

    Group& row = add<Group>();
    Items icons;
    for (double left = 0; const ItemRecord& item : items) {
        PropIcon& icon = row.add<PropIcon>(app, item);
        // Widths of 200 and 100 put the centres at 100 and about 382.
        icon.setX(left + icon.initWidth / 2);
        left += icon.initWidth + gap;
        icons.emplace_back(icon);
    }
    row.setScale(rowScale);
    row.setX(clipBox().xMin - row.localBounds().xMin * rowScale);

    setContent(row, std::move(icons));
    closing_.emplace(app, *this, gap, [](const auto& icon) { return static_cast<const PropIcon&>(icon).initWidth; });
    render();
    setListScrollable(closing_->overflows());
    roll(rollDelay, rollTime);
}

}  // namespace tw::driving
