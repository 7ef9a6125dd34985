/*
 * Builds toolbar lists from the sprites of level documents. The sprites move into a new list as
 * icons, the icons are locked, and the finished list is then scaled and centred. Layout "1" is
 * also repeated in the other brick colours before that, while the wheel layouts become children of
 * one group that shows them one at a time.
 */
#include "editor/lists/level_lists.h"

#include "car/parts/block_icon.h"
#include "car/parts/config.h"
#include "frame/display/groups.h"
#include "zonecraft/level.h"

namespace tw::editor {
namespace {

constexpr int wheelSizes = 3;
// No picture is smaller than 0, so these icons get no extra touch area.
constexpr double noTouchSize = 0;

/// Makes icons of the sprites of a layout document.
PartList& loadSprites(App& app, Group& parent, std::string_view layoutId, std::string_view color = {}) {
    const std::shared_ptr loader = zonecraft::Level(app).load(fmt::format("assets/levels/{}", car::Config::layoutPath),
                                                              fmt::format("layout{}", layoutId));
    auto& list = parent.add<PartList>(app);
    aliasRemoveSelf(list, [loader] { loader->destroy(); });
    for (const auto& sprite : loader->allDisplaySprites) {
        // Converted while the sprite still has its old parent, since the icon copies this position
        // and then takes the sprite over.
        sprite->setPosition(sprite->localToContent());
        list.addIcon(sprite->zcUniqueName, *sprite, noTouchSize, color);
    }
    return list;
}

void addInColor(App& app, PartList& list, const PartIcon& white, std::string_view color) {
    const std::string name = car::withColor(white.name, color);
    DisplayObject* picture = car::createBlockIcon(app, list, name);
    if (!picture) return;
    picture->setPosition(white.position());
    // Child 0 is the picture, which an icon inserts before anything else.
    picture->setScale(white.child(0).scale());
    list.addIcon(name, *picture, noTouchSize, color);
}

}  // namespace

PartList& loadBlocksLayout(App& app, Group& parent, std::string_view layoutId, double scale) {
    PartList& list = loadSprites(app, parent, layoutId);
    list.lockBlocks();
    list.arrange(scale);
    return list;
}

PartList& loadAllBlocks(App& app, Group& parent, double scale) {
    PartList& list = loadSprites(app, parent, "1", car::brickColors.front());
    // A copy, because addIcon appends to the very vector that icons() refers to while the loop
    // runs.
    const std::vector<PartIcon*> whites = list.icons();
    for (const std::string_view color : std::span(car::brickColors).subspan(1)) {
        for (const PartIcon* white : whites) addInColor(app, list, *white, color);
    }
    list.lockBlocks();
    list.arrange(scale);
    return list;
}

void WheelLists::showList(int id) {
    // Counting starts at 1, so an id of 0 or beyond the last list hides them all.
    for (int each = 0; DisplayObject * list : childView()) list->setVisible(++each == id);
}

WheelLists& loadAllWheels(App& app, Group& parent, double scale) {
    auto& lists = parent.add<WheelLists>();
    for (int id = 1; id <= wheelSizes; ++id) loadBlocksLayout(app, lists, fmt::format("2_{}", id), scale);
    lists.showList(1);
    return lists;
}

ui::DragableScrollView& createScrollView(App& app, Group& parent, Size size, std::string_view id,
                                         std::optional<ui::ListPadding> padding) {
    const double scale = app.screen.IPAD_PRO;
    PartList& list = id == "1" ? loadAllBlocks(app, parent, scale) : loadBlocksLayout(app, parent, id, scale);
    return scrollView(app, parent, size, list, padding);
}

}  // namespace tw::editor
