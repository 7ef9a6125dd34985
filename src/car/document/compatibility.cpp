/*
 * Gives the parts of version 1.0 documents their current names. All knowledge sits in one table,
 * built on first use, from old names to new. It lists bricks in one colour and wheels in one size,
 * so getRealName first brings a name into the listed form, then looks it up and, for bricks, puts
 * the colour back. A name without a row means that the part is gone, except for wheels, which get
 * a fallback.
 */
#include "car/document/compatibility.h"

#include <map>
#include <ranges>
#include <set>

#include <fmt/core.h>

namespace tw::car {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// There is no row for brick 26.
constexpr std::pair<int, int> brickNumbers[] = {
    {1, 9},   {2, 9},   {3, 1},   {4, 3},   {5, 4},    {6, 5},   {7, 10},   {8, 11},   {9, 12},   {10, 14},
    {11, 43}, {12, 42}, {13, 44}, {14, 45}, {15, 35},  {16, 34}, {17, 36},  {18, 37},  {19, 45},  {20, 44},
    {21, 41}, {22, 40}, {23, 40}, {24, 41}, {25, 217}, {27, 7},  {28, 214}, {29, 223}, {30, 223}, {31, 54},
};

constexpr std::string_view fallbackWheel = "equips-tire-1-3";

/// Bricks are listed in white, and wheels in size 3.
Table makeTable() {
    Table table{
        {"equips-light-green-3", "equips-top-light-green"},
        {"equips-light-red-2", "equips-top-light-red"},
        {"equips-light-yellow-6", "equips-back-light-yellow"},
        {"equips-light-yellow-7", "equips-front-light-yellow"},
        {"pasters-airscrew2-nil-34", "pasters-new-pasters-82"},
        {"pasters-animal-cayman-5", "pasters-character-animal-cayman"},
        {"pasters-animal-dog-6", "pasters-character-animal-dog"},
        {"pasters-animal-frog-3", "pasters-character-animal-frog"},
        {"pasters-animal-lion-2", "pasters-character-animal-lion"},
        {"pasters-animal-tiger-1", "pasters-character-animal-tiger"},
        {"pasters-animal-wolf-7", "pasters-character-animal-wolf"},
        {"pasters-icecream-nil-1", "pasters-new-icecream-20"},
        {"pasters-icecream-nil-2", "pasters-new-food-6"},
        {"pasters-icecream-nil-3", "pasters-new-food-7"},
        {"pasters-save-nil-36", "pasters-new-pasters-80"},
    };
    for (const auto& [from, to] : brickNumbers) {
        // Several old bricks may share a current one: 1 and 2 both become 9. An old brick without
        // a row, such as 26, is dropped from the car.
        table.emplace(fmt::format("blocks-block-white-{}", from), fmt::format("blocks-block-white-{}", to));
    }

    // These parts kept their names, yet they need rows, because a missing row reads as a part that
    // no longer exists.
    const auto keep = [&](const std::string& name) { table.emplace(name, name); };
    for (int body = 1; body <= 4; ++body) keep(fmt::format("blocks-car-white-{}", body));
    for (int window = 1; window <= 15; ++window) keep(fmt::format("equips-window-grey-{}", window));
    // Wheels left out here, such as 6, 16 and 17, become the fallback wheel.
    for (const int wheel : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21}) {
        keep(fmt::format("equips-tire-{}-3", wheel));
    }
    keep("equips-tire-grey-3");
    for (char letter = 'a'; letter <= 'z'; ++letter) keep(fmt::format("pasters-letter-nil-{}", letter));
    for (int digit = 0; digit <= 9; ++digit) keep(fmt::format("pasters-number-nil-{}", digit));
    for (const int sticker : {22, 28}) keep(fmt::format("pasters-paster-nil-{}", sticker));
    for (const char* color : {"black", "gray", "red", "yellow"}) keep(fmt::format("pasters-stair-{}-1", color));
    return table;
}

const Table& table() {
    static const Table table = makeTable();
    return table;
}

std::optional<std::string> lookUp(std::string_view name) {
    // The table's std::less<> lets find compare a string_view directly, without building a string
    // for each lookup.
    const auto row = table().find(name);
    return row == table().end() ? std::nullopt : std::optional(row->second);
}

}  // namespace

std::optional<std::string> getRealName(std::string_view name) {
    const BlockType type = getBlockType(name);
    // Wheels are tested first, since their names begin with "equips" as well and would otherwise
    // miss the fallback. Whatever its old size, a wheel comes out in size 3.
    if (type == BlockType::Wheel) return lookUp(withField(name, 4, "3")).value_or(std::string(fallbackWheel));
    // Stickers and other equipment are looked up under their exact names, colour included.
    if (type == BlockType::Paster || name.starts_with("equips")) return lookUp(name);

    // For example, "blocks-block-red-3" is looked up as "blocks-block-white-3", which gives
    // "blocks-block-white-1", and the answer is "blocks-block-red-1".
    const auto white = lookUp(withColor(name, "white"));
    return white ? std::optional(withColor(*white, fieldOf(name, 3))) : std::nullopt;
}

std::vector<std::string> realNames() {
    // The set removes the repeats that come from rows with the same target, and leaves the names
    // sorted.
    std::set<std::string> names{std::string(fallbackWheel)};
    for (const auto& name : table() | std::views::values) names.insert(name);
    return {names.begin(), names.end()};
}

std::vector<PartRecord> compatibleWithOlderVersion(const std::vector<PartRecord>& parts) {
    std::vector<PartRecord> current;
    // Each part is a copy, so the document's own list stays as it was. The order of the parts that
    // remain is kept.
    for (PartRecord part : parts) {
        const auto name = getRealName(part.name);
        if (!name) continue;
        // The type comes from the old name, so it must be read before the name is replaced. It
        // also overrides the type that the document stored.
        part.blockType = getBlockType(part.name);
        part.name = *name;
        current.push_back(std::move(part));
    }
    return current;
}

}  // namespace tw::car
