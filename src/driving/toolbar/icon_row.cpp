#include "driving/toolbar/icon_row.h"

#include "driving/level/level_sprites.h"
#include "runtime/display/touch_area.h"

namespace tw::driving {

namespace {

constexpr double rowScale = 0.38;

// In the row's units.
constexpr double gap = 50 / rowScale;
constexpr Size smallestTouchArea = Size{150, 320} * (1 / rowScale);
/// What an icon may fill: a star grows to be seen and a long bridge shrinks to leave room for the next.
constexpr Size iconBox = Size{560, 230} * (1 / rowScale);
constexpr double mostGrowth = 2;

/// Keeps the first icon off the screen's edge.
constexpr ui::ListPadding padding{50, 50};
constexpr Milliseconds rollDelay = 500ms;
constexpr Milliseconds rollTime = 1s;

}  // namespace

PropIcon::PropIcon(Parent parent, App& app, const ItemRecord& record) : Group(parent), record(record) {
    createSprFromZonecraft(app, *this, record.name).scaleBy(iconScaleOf(record.name));
    const Size picture = size();
    const Vec2 scale{std::abs(record.scale.x), std::abs(record.scale.y)};
    const double fit =
        std::min({iconBox.width / (picture.width * scale.x), iconBox.height / (picture.height * scale.y), mostGrowth});
    add<TouchArea>(Size{std::max(picture.width, smallestTouchArea.width / (fit * scale.x)),
                        std::max(picture.height, smallestTouchArea.height / (fit * scale.y))});
    setScale(record.scale * fit);
    initWidth = picture.width * scale.x * fit;
}

IconRow::IconRow(Parent parent, App& app, Size size, const std::vector<ItemRecord>& items)
    : DragableScrollView(parent, app, {.size = size, .padding = padding}) {
    if (items.empty()) return;

    Group& row = add<Group>();
    Items icons;
    for (double left = 0; const ItemRecord& item : items) {
        PropIcon& icon = row.add<PropIcon>(app, item);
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
