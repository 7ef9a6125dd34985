/*
 * Sorts part names by kind and lays their icons out in one row from left to right, advancing by
 * the width of each icon plus a fixed interval.
 */
#include "editor/lists/template_list.h"

#include "car/parts/config.h"

namespace tw::editor {
namespace {

// The sort compares these values, so their order here is the order in the list.
enum class Bin { Bricks, Equipment, Stickers, Wheels };

Bin binOf(const std::string& name) {
    const std::string category = car::fieldOf(name, 1);
    if (category == "blocks") return Bin::Bricks;
    // Any category besides blocks and equips counts as a sticker.
    if (category != "equips") return Bin::Stickers;
    return car::fieldOf(name, 2) == car::Config::wheel ? Bin::Wheels : Bin::Equipment;
}

}  // namespace

PartList& loadBlocksByGroup(App& app, Group& parent, std::vector<std::string> partNames, double scale) {
    std::ranges::stable_sort(partNames, {}, binOf);

    auto& list = parent.add<PartList>(app);
    for (double left = 0; const std::string& name : partNames) {
        car::PartView* picture = app.service<car::Config>().createBlockIcon2(list, name);
        // `left` stays as it is, so a skipped name leaves no gap.
        if (!picture) continue;
        PartIcon& icon = list.addIcon(name, *picture, brickTouchSize);
        icon.setX(left + icon.width() / 2);
        left += icon.width() + car::Config::courseInterval;
    }
    list.arrange(scale);
    return list;
}

}  // namespace tw::editor
