/*
 * Parses slot names into key and value pairs and answers questions about them by unique name. The
 * constructor reads the slots once into `entries_`, and the lookups by name or key work on that
 * copy. What a slot shows at the moment is not stored, so `getAttachment` has to be given the
 * slots again. The filters by condition share `passes`, which lets a condition judge a missing
 * value as well.
 */
#include "roles/slot_settings.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "runtime/base/text.h"

namespace tw::roles {
namespace {

// Both are views into the parsed text and are valid only as long as it lives.
struct Pair {
    std::string_view key;
    std::string_view value;
};

/// Takes the letters, digits and hyphens at the front of the text.
std::string_view takeRun(std::string_view& text) {
    const auto end = std::ranges::find_if_not(text, [](char c) { return isLetterOrDigit(c) || c == '-'; });
    const std::string_view run(text.begin(), end);
    text.remove_prefix(run.size());
    return run;
}

// "name_wheel-1_hide_1" gives name=wheel-1, then an empty key whose underscore is skipped, then
// hide=1. Each round that does not return removes at least one character, so the loop ends.
std::vector<Pair> pairsOf(std::string_view text) {
    std::vector<Pair> pairs;
    while (true) {
        const std::string_view key = takeRun(text);
        if (text.empty()) return pairs;
        const char separator = text.front();
        text.remove_prefix(1);
        // A separator other than an underscore drops the key before it: "big wheel_1" gives only
        // wheel=1.
        if (key.empty() || separator != '_') continue;
        // A key with nothing behind its underscore, as in "hide_", is left out.
        if (const std::string_view value = takeRun(text); !value.empty()) pairs.push_back({key, value});
    }
}

bool passes(const SlotSettings::Condition& condition, const std::optional<std::string>& value) {
    return condition ? condition(value) : value.has_value();
}

}  // namespace

std::optional<std::string> SlotSettings::Entry::valueOf(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

SlotSettings::SlotSettings(std::span<const Slot> slots) {
    for (const Slot& slot : slots) {
        Entry entry{.slotName = slot.data->name};
        std::vector<std::string> names;
        for (const auto& [key, value] : pairsOf(entry.slotName)) {
            if (key == "name") {
                names.emplace_back(value);
            } else {
                // A repeated key keeps its last value. "name" itself is not stored, so asking for
                // it as a key finds nothing.
                entry.values[std::string(key)] = value;
            }
        }
        if (names.empty()) names.push_back(entry.slotName);
        // "name_a_name_b_hide_1" can be found under both "a" and "b", each with its own copy,
        // while `uniqueNameOf` gives "a". If slots share a unique name, the last one replaces the
        // others.
        for (const std::string& name : names) entries_[name] = entry;
    }
}

std::string SlotSettings::uniqueNameOf(std::string_view slotName) {
    const auto pairs = pairsOf(slotName);
    const auto named = std::ranges::find(pairs, "name", &Pair::key);
    return std::string(named == pairs.end() ? slotName : named->value);
}

// Compares addresses, so an equal attachment held elsewhere is not found.
std::string SlotSettings::getUniqueName(std::span<const Slot> slots, const SlotAttachment& attachment) {
    const auto slot = std::ranges::find(slots, &attachment, &Slot::attachment);
    return slot == slots.end() ? "" : uniqueNameOf(slot->data->name);
}

// Goes from the unique name to the full slot name, and from there to the slot. Null can mean an
// unknown name as well as an empty slot.
const SlotAttachment* SlotSettings::getAttachment(std::span<const Slot> slots, std::string_view name) const {
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) return nullptr;
    const auto slot = std::ranges::find(slots, entry->second.slotName, [](const Slot& s) { return s.data->name; });
    return slot == slots.end() ? nullptr : slot->attachment;
}

std::optional<std::string> SlotSettings::valueByKey(std::string_view name, std::string_view key) const {
    const auto entry = entries_.find(name);
    return entry == entries_.end() ? std::nullopt : entry->second.valueOf(key);
}

// A missing name or key is unequal to any value, even to an empty one.
bool SlotSettings::equalTo(std::string_view name, std::string_view key, std::string_view value) const {
    return valueByKey(name, key) == value;
}

// An unknown name fails without the condition being asked, even if the condition would accept a
// missing value.
bool SlotSettings::equalWithCondition(std::string_view name, std::string_view key, const Condition& condition) const {
    return entries_.contains(name) && passes(condition, valueByKey(name, key));
}

SlotSettings::Entries SlotSettings::listByKeyValue(std::string_view key, std::string_view value) const {
    return listByCondition(key, [value](const auto& found) { return found == value; });
}

// Filters a copy, so changing the result leaves the settings alone. Entries without the key stay
// if the condition accepts the absence.
SlotSettings::Entries SlotSettings::listByCondition(std::string_view key, const Condition& condition) const {
    Entries matches = entries_;
    std::erase_if(matches, [&](const auto& each) { return !passes(condition, each.second.valueOf(key)); });
    return matches;
}

// Entries without the key do not gain it, and `slotName` keeps its old text.
void SlotSettings::setValueIfKeyExsit(std::string_view key, const std::string& newValue) {
    for (Entry& entry : entries_ | std::views::values) {
        if (const auto found = entry.values.find(key); found != entry.values.end()) found->second = newValue;
    }
}

}  // namespace tw::roles
