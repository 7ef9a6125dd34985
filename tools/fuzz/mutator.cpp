/*
 * Changes a parcel by its JSON values and not by its bytes. mutateValues picks one file, parses
 * it, makes one to four changes and writes it back. Each change goes to one value, picked from a
 * list of the whole tree, and the kind of that value decides how it changes: numbers, texts and
 * booleans get another of their kind, while lists and objects gain or lose a member.
 */
#include "fuzz/mutator.h"

#include <nlohmann/json.hpp>

#include "car/document/car_limits.h"
#include "car/parts/lock_table.h"
#include "car/parts/part_name.h"

namespace tw::fuzz {
namespace {

namespace limits = car::limits;

constexpr int mostChanges = 4;

/// Harm is likeliest from a number that only just passes a check.
constexpr double edges[] = {0,
                            1e-300,
                            1e-6,
                            0.5,
                            1,
                            2,
                            90,
                            2147483647,
                            1e300,
                            limits::coordinate,
                            limits::length,
                            limits::smallestScale,
                            limits::largestScale,
                            limits::rotation,
                            limits::smallestGridScale,
                            limits::cellIndex,
                            limits::picturePixels};

// Lists the value itself before all that lies within it, so the list is never empty. The pointers
// lead into the tree and hold only until its shape changes.
void collect(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& member : value) collect(member, all);
}

double otherNumber(double number, Random& random) {
    // The second way scales by a factor from 1/64 to 64, so 20 lands between 0.3125 and 1280,
    // while 0 stays 0.
    const double size = random.chance(0.6) ? random.pick(edges) : number * std::exp2(random.between(-6, 6));
    return random.chance(0.25) ? -size : size;
}

std::string anyPartName(Random& random) {
    static const auto parts = car::LockTable::blockLockInfo();
    constexpr std::array sizeEndings{"", "", "", "-s", "-m"};
    return std::next(parts.begin(), random.integer(0, std::ssize(parts) - 1))->first + random.pick(sizeEndings);
}

std::string otherText(std::string_view text, Random& random) {
    constexpr std::array blockTypes{"block", "wheel", "paster"};
    // The form of the text decides what replaces it: a block type gives way to a block type, a
    // text with a comma to a pair of whole numbers, and any other to a part's name.
    if (car::blockTypeNamed(text)) return random.pick(blockTypes);
    if (text.find(',') == text.npos) return anyPartName(random);
    return fmt::format("{:.0f},{:.0f}", otherNumber(20, random), otherNumber(20, random));
}

/// Drops a member, or repeats one of a list.
void reshape(Json& holder, Random& random) {
    // A null value comes here as well and counts as empty, so it stays as it is.
    if (holder.empty()) return;
    const auto member = std::next(holder.begin(), random.integer(0, std::ssize(holder) - 1));
    if (holder.is_array() && random.chance(0.5)) {
        // Copied before the call, because `member` points into the list that push_back may move.
        holder.push_back(Json(*member));
    } else {
        holder.erase(member);
    }
}

void changeOneValue(Json& root, Random& random) {
    std::vector<Json*> all;
    // Gathered anew for each change, since the change before may have freed or moved what the old
    // pointers led to.
    collect(root, all);
    Json& value = *random.pick(all);
    if (random.chance(0.05)) {
        // The copy is complete before `value` is overwritten, as the pick may lie within `value`
        // or contain it.
        value = Json(*random.pick(all));
    } else if (value.is_number()) {
        value = otherNumber(value.get<double>(), random);
    } else if (value.is_string()) {
        value = otherText(value.get<std::string>(), random);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else {
        reshape(value, random);
    }
}

}  // namespace

bool mutateValues(Parcel& parcel, Random& random) {
    // A reference into the parcel, so the assignment at the end changes the caller's copy. Without
    // a record the document is always chosen.
    std::string& file = parcel.record().empty() || random.chance(0.75) ? parcel.document() : parcel.record();
    auto root = parseJson(file);
    if (!root) return false;
    for (int left = random.integer(1, mostChanges); left > 0; --left) changeOneValue(*root, random);
    file = encodeJson(*root);
    return true;
}

}  // namespace tw::fuzz
