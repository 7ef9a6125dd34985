/*
 * Builds part lists from two sources: a layout document gives each icon's key, centre and size,
 * and sprite sheets give the pictures. A toolbar's id is looked up in toolbarLayouts, where the
 * kind decides between a single sheet and one for each brick colour, and sets the scale for
 * arranging the list. createScrollViewFromPSD then puts the list into its scroll view, while
 * prefetchListSheets walks the same table ahead of time.
 */
#include "editor/lists/layout_lists.h"

#include <nlohmann/json.hpp>

#include "car/parts/part_name.h"
#include "editor/lists/level_lists.h"
#include "frame/settings/assets.h"

namespace tw::editor {
namespace {

constexpr double coloredScale = 1.15;
constexpr double coloredLift = 20;

struct ToolbarLayout {
    enum class Kind {
        Colored,
        Sheet,
        DesignSheet,  ///< laid out in design units
    };

    std::string_view id;
    Kind kind;
    std::string_view spriteType;
};

using enum ToolbarLayout::Kind;

constexpr ToolbarLayout toolbarLayouts[]{
    {"1", Colored, "blocks/normal"},           {"2", Sheet, "equips/tire"},    {"3", DesignSheet, "equips/light"},
    {"4", Colored, "blocks/window"},           {"5_1", Sheet, "pasters/mix"},  {"5_2", DesignSheet, "pasters/letter"},
    {"5_3", DesignSheet, "pasters/character"}, {"5_4", Sheet, "pasters/mix2"},
};

/// An icon's place. In a coloured list it is named after the white part.
struct Slot {
    std::string key;
    Vec2 center;
    Size size;
};

// Reads the children of the layout's first entry alone. A missing key makes at() throw, so a
// broken document yields no partial list.
std::vector<Slot> readSlots(const Files& files, std::string_view id) {
    const Json document = *readJson(files, fmt::format("assets/layout/{}.json", id));
    std::vector<Slot> slots;
    for (const Json& child : document.at("layout").at(0).at("children")) {
        slots.push_back({child.at("key"), {child.at("x"), child.at("y")}, {child.at("width"), child.at("height")}});
    }
    return slots;
}

std::string sheetPathOf(std::string_view sheet) {
    return image(fmt::format("/sprite/{}.png", sheet));
}

std::string coloredSheet(std::string_view typeName, std::string_view color) {
    return fmt::format("{}/{}", typeName, color);
}

// Without a colour, the slot's key is the picture's name as it stands; with one, withColor derives
// the name from the key.
void addRow(App& app, PartList& list, const std::vector<Slot>& slots, std::string_view sheet, double minTouchSize,
            std::string_view color = {}) {
    const std::string sheetPath = sheetPathOf(sheet);
    for (const Slot& slot : slots) {
        const std::string name = color.empty() ? slot.key : car::withColor(slot.key, color);
        ImageRect& picture = app.images.createSingleImageFromSheet(list, name, sheetPath);
        // The size comes from the document, whatever size the picture has in its sheet.
        picture.setSize(slot.size);
        picture.setPosition(slot.center);
        list.addIcon(name, picture, minTouchSize, color);
    }
}

PartList& loadLayout(App& app, Group& parent, const ToolbarLayout& layout) {
    if (layout.kind == Colored) {
        PartList& list = loadBlocksFromPSD(app, parent, layout.id, layout.spriteType, coloredScale);
        // The y axis points down, so the negative shift raises the list.
        list.translate({0, -coloredLift});
        return list;
    }
    const double scale = layout.kind == DesignSheet ? app.screen.IPAD_PRO : 1;
    return loadOtherFromPSD(app, parent, layout.id, layout.spriteType, scale);
}

}  // namespace

PartList& loadBlocksFromPSD(App& app, Group& parent, std::string_view id, std::string_view typeName, double scale) {
    const auto slots = readSlots(app.engine.files, id);
    auto& list = parent.add<PartList>(app);
    // The slots are read once and used again for each colour, so every colour starts from the same
    // places and sizes.
    for (const std::string_view color : car::brickColors) {
        addRow(app, list, slots, coloredSheet(typeName, color), brickTouchSize, color);
    }
    list.lockBlocks();
    list.arrange(scale);
    return list;
}

PartList& loadOtherFromPSD(App& app, Group& parent, std::string_view id, std::string_view typeName, double scale) {
    auto& list = parent.add<PartList>(app);
    addRow(app, list, readSlots(app.engine.files, id), typeName, sheetTouchSize);
    list.lockBlocks();
    list.arrange(scale);
    return list;
}

void prefetchListSheets(App& app) {
    // The paths have to be built just as addRow builds them, or the sheets fetched here would not
    // be the ones it asks for. Layout "2" stands for the one sheet "equips/tire", layout "1" for a
    // sheet in "blocks/normal" for each brick colour.
    for (const ToolbarLayout& layout : toolbarLayouts) {
        if (layout.kind != Colored) {
            app.images.prefetchSheet(sheetPathOf(layout.spriteType));
            continue;
        }
        for (const std::string_view color : car::brickColors) {
            app.images.prefetchSheet(sheetPathOf(coloredSheet(layout.spriteType, color)));
        }
    }
}

ui::DragableScrollView& createScrollViewFromPSD(App& app, Group& parent, Size size, std::string_view id,
                                                std::optional<ui::ListPadding> padding) {
    const auto layout = std::ranges::find(toolbarLayouts, id, &ToolbarLayout::id);
    // Ids match as a whole: "5_1" is in the table, but "5" is not and goes to loadBlocksLayout at
    // scale 1.
    PartList& list =
        layout == std::end(toolbarLayouts) ? loadBlocksLayout(app, parent, id, 1) : loadLayout(app, parent, *layout);
    return scrollView(app, parent, size, list, padding);
}

}  // namespace tw::editor
