/*
 * Wraps pictures as icons and keeps pointers to them in one vector, across the rows of all
 * colours. A list without colours holds its icons directly, and its empty map of rows is what
 * marks it. Locking and arranging work on the icons present, so they come after adding, and
 * scrollView counts on a list that is already centred.
 */
#include "editor/lists/part_list.h"

#include "car/parts/config.h"
#include "frame/display/groups.h"
#include "frame/settings/assets.h"

namespace tw::editor {
namespace {

constexpr double badgeScale = 0.25;
constexpr Color lockedTint = Color::grey(0.2, 0.6);
constexpr double rowLift = 20;
constexpr double defaultMargin = 20;  // design units

}  // namespace

PartIcon::PartIcon(Parent parent, std::string name, DisplayObject& picture, double minTouchSize)
    : Group(parent), name(std::move(name)) {
    setPosition(picture.position());
    insert(picture);
    picture.setPosition({});

    const Size shown = size();
    // A picture of 90 by 150 with a least size of 130 gets an area of 130 by 150.
    if (shown.width < minTouchSize || shown.height < minTouchSize) {
        add<TouchArea>(Size{std::max(shown.width, minTouchSize), std::max(shown.height, minTouchSize)});
    }
}

void PartIcon::lock(App& app) {
    isLocked_ = true;
    // The padlock is added after this walk, so the tint does not reach it.
    allChildren(*this, [](DisplayObject& object) {
        if (auto* shape = dynamic_cast<Shape*>(&object)) shape->setFillColor(lockedTint);
    });
    app.images.newImageRect(*this, image("/scene/select/ui6-suo.png")).setScale(badgeScale);
}

PartIcon& PartList::addIcon(std::string name, DisplayObject& picture, double minTouchSize, std::string_view color) {
    return *icons_.emplace_back(&rowOf(color).add<PartIcon>(std::move(name), picture, minTouchSize));
}

Group& PartList::rowOf(std::string_view color) {
    if (color.empty()) return *this;
    Group*& row = colorRows_[std::string(color)];
    if (!row) {
        row = &add<Group>();
        row->setVisible(color == firstColor);
    }
    return *row;
}

void PartList::lockBlocks() {
    const car::LockTable& locks = app_.service<car::Config>().lockData;
    for (PartIcon* icon : icons_) {
        // A coloured icon is looked up under its white name, so a brick is locked in all its
        // colours or in none.
        if (locks.isLocked(colorRows_.empty() ? icon->name : car::withColor(icon->name, "white"))) icon->lock(app_);
    }
}

void PartList::arrange(double scale) {
    setScale(scale);
    // With its centre at (300, 50) and a scale of 0.5, the list goes to (-150, -25).
    setPosition(-localBounds().center() * scale);
}

void PartList::showColor(std::string_view color) {
    for (const auto& [name, row] : colorRows_) row->setVisible(name == color);
}

ui::DragableScrollView& scrollView(App& app, Group& parent, Size size, PartList& list,
                                   std::optional<ui::ListPadding> padding) {
    const double margin = app.screen.ppi(defaultMargin);
    auto& view = ui::newHorizontalList(app, parent, size, padding.value_or(ui::ListPadding{margin, margin}));
    view.setContent(list, {list.icons().begin(), list.icons().end()});
    // Brings the left edges together. A centred list 1200 wide at scale 0.5, in a strip of 800,
    // shifts by (600 - 800) / 2 = -100 and then spans -400 to 200.
    list.translate({(list.width() * list.xScale() - size.width) / 2, -rowLift});
    return view;
}

}  // namespace tw::editor
