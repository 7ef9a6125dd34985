/*
 * Keeps a map from part keys to lock flags in memory, and stores it whole in "lock.data". The
 * constructor starts from the default table and lets a stored one replace it; after that only
 * `unlock` changes the map, and saves it each time.
 */
#include "car/parts/lock_table.h"

#include <nlohmann/json.hpp>

#include "frame/app.h"

namespace tw::car {

namespace {

constexpr std::string_view fileName = "lock.data";

constexpr std::string_view lights[] = {"blue-1", "green-3", "r+y-4", "r+y-5", "red-2", "yellow-6", "yellow-7"};

constexpr std::string_view stickers[] = {
    "airscrew1-nil-33", "airscrew2-nil-34", "airscrew3-nil-35", "animal-cayman-5", "animal-dog-6",   "animal-frog-3",
    "animal-lion-2",    "animal-monkey-4",  "animal-rabbit-8",  "animal-tiger-1",  "animal-wolf-7",  "boat-nil-39",
    "guanzi2-nil-36",   "guanzi-guanzi1-2", "heart-nil-38",     "icecream-nil-1",  "icecream-nil-2", "icecream-nil-3",
    "mirror1-nil-33",   "mirror2-nil-34",   "mirror3-nil-35",   "oil1-nil-37",     "oil2-nil-38",    "oil3-nil-39",
    "paster-nil-1",     "paster-nil-6",     "paster-nil-7",     "paster-nil-22",   "paster-nil-28",  "paster-nil-29",
    "save-nil-36",      "stack1-nil-30",    "stack2-nil-31",    "stack3-nil-32",   "stair-black-1",  "stair-gray-1",
    "stair-red-1",      "stair-yellow-1",   "star-nil-37",
};

}  // namespace

LockTable::Entries LockTable::blockLockInfo() {
    Entries table;
    // The ending may be a number, a letter or a text, as fmt formats each of them. Every default
    // flag is false.
    const auto add = [&](std::string_view stem, const auto& ending) {
        table.emplace(fmt::format("{}-{}", stem, ending), false);
    };

    for (int brick = 1; brick <= 31; ++brick) {
        if (brick != 10) add("blocks-block-white", brick);
    }
    for (int body = 1; body <= 4; ++body) add("blocks-car-white", body);
    for (int wheel = 1; wheel <= 24; ++wheel) {
        if (wheel == 6) continue;
        // Wheel 14 gets the sizes 1 and 3, the others 2 and 3: "equips-tire-14-1", but
        // "equips-tire-5-2".
        for (const int size : {wheel == 14 ? 1 : 2, 3}) add(fmt::format("equips-tire-{}", wheel), size);
    }
    for (const int size : {2, 3}) add("equips-tire-grey", size);
    for (const auto light : lights) add("equips-light", light);
    for (int window = 1; window <= 7; ++window) add("equips-window-grey", window);
    for (char letter = 'a'; letter <= 'z'; ++letter) add("pasters-letter-nil", letter);
    for (int digit = 0; digit <= 9; ++digit) add("pasters-number-nil", digit);
    for (const auto sticker : stickers) add("pasters", sticker);
    return table;
}

LockTable::LockTable(App& app) : app_(app), entries_(blockLockInfo()) {
    const Json stored = app.data.load(fileName, Json(entries_));
    // Anything but a record leaves the defaults in place.
    if (!isRecord(stored)) return;
    // The stored table replaces the defaults and is not merged with them. A default key that it
    // lacks is then absent, which `isLocked` reads as unlocked, and so is a flag that cannot be
    // read as a boolean.
    entries_.clear();
    for (const auto& [key, locked] : membersOf(stored)) entries_.emplace(key, asBool(locked).value_or(false));
}

bool LockTable::isLocked(std::string_view key) const {
    const auto entry = entries_.find(key);
    return entry != entries_.end() && entry->second;
}

void LockTable::unlock(std::string_view key) {
    // Adds the key if the table lacks it; `emplace` would leave an existing true as it is. The
    // result of the save is dropped, so the change holds in memory either way.
    entries_.insert_or_assign(std::string(key), false);
    std::ignore = app_.data.save(fileName, Json(entries_));
}

}  // namespace tw::car
