/*
 * Finds which animation, if any, takes a part's place on a running car, and the short name of an
 * animation. Two constant tables hold the answers: one keyed by short names, which is searched in
 * both directions, and one keyed by whole sticker names. The first field of a part's name decides
 * which of them is asked.
 */
#include "car/parts/equipment_table.h"

#include <algorithm>
#include <span>

#include "car/parts/part_name.h"

namespace tw::car {

namespace {

using enum EquipAnimation;

struct Row {
    std::string_view name;
    EquipAnimation animation;
};

constexpr Row equipsList[] = {
    {"guanzi", Guanzi},          {"guanzi2", Guanzi2},    {"airscrew1", Airscrew1}, {"airscrew2", Airscrew2},
    {"airscrew3", Airscrew3},    {"stack1", Stack1},      {"stack2", Stack2},       {"stack3", Stack3},
    {"light_green", LightGreen}, {"light_red", LightRed}, {"animal", Animal},       {"character", Character},
};

constexpr Row stickers[] = {
    {"pasters-new-pasters-82", Airscrew2},
    {"pasters-character-animal-cayman", Animal},
    {"pasters-character-animal-dog", Animal},
    {"pasters-character-animal-frog", Animal},
    {"pasters-character-animal-lion", Animal},
    {"pasters-character-animal-tiger", Animal},
    {"pasters-character-animal-wolf", Animal},
    {"pasters-character-spine-girl", Character},
    {"pasters-character-spine-girl2", Character},
    {"pasters-character-spine-kesur", Character},
    {"pasters-character-spine-policeman", Character},
    {"pasters-mix-spine-zhongxinqiu", Character},
    {"pasters-mix-spine-luoxuanj", Character},
    {"pasters-mix-spine-guang3", Guanzi2},
    {"pasters-mix-spine-guang2", Guanzi},
    {"pasters-new-yanchong-1", Stack1},
    {"pasters-new-yanchong-2", Stack2},
    {"pasters-new-yanchong-3", Stack3},
};

std::optional<EquipAnimation> lookUp(std::span<const Row> table, std::string_view name) {
    const auto row = std::ranges::find(table, name, &Row::name);
    return row == table.end() ? std::nullopt : std::optional(row->animation);
}

}  // namespace

// The search result is dereferenced without a test for the end, so an animation that is added to
// the enum needs a row in `equipsList` too.
std::string_view nameOf(EquipAnimation animation) {
    return std::ranges::find(equipsList, animation, &Row::animation)->name;
}

// The joined key has an underscore in it, so among the equipment rows only the two lights can
// match: "equips-light-green-3" gives "light_green", while "equips-tire-grey-2" gives "tire_grey"
// and so nothing.
std::optional<EquipAnimation> checkEquip(std::string_view partName) {
    if (fieldOf(partName, 1) == "equips") return lookUp(equipsList, fieldOf(partName, 2) + "_" + fieldOf(partName, 3));
    return lookUp(stickers, partName);
}

}  // namespace tw::car
