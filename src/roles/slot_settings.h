#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/skeleton/skeleton.h"

namespace tw::roles {

/// The settings that artists write into a skeleton's slot names as key_value pairs: "name_wheel-1_hide_1".
/// Values are always text.
class SlotSettings {
public:
    struct Entry {
        std::string slotName;
        std::map<std::string, std::string, std::less<>> values;

        std::optional<std::string> valueOf(std::string_view key) const;
    };

    /// By unique name.
    using Entries = std::map<std::string, Entry, std::less<>>;
    /// Judges a value, or its absence. Left empty, it passes any value that is there.
    using Condition = std::function<bool(const std::optional<std::string>&)>;

    explicit SlotSettings(std::span<const Slot> slots);

    /// The value of the slot name's first "name" pair, or else the whole slot name.
    static std::string uniqueNameOf(std::string_view slotName);
    /// Of the first slot that shows the attachment; empty when none does.
    static std::string getUniqueName(std::span<const Slot> slots, const SlotAttachment& attachment);

    /// What the slot of that unique name shows now, or null.
    const SlotAttachment* getAttachment(std::span<const Slot> slots, std::string_view name) const;

    std::optional<std::string> valueByKey(std::string_view name, std::string_view key) const;
    bool equalTo(std::string_view name, std::string_view key, std::string_view value) const;
    bool equalWithCondition(std::string_view name, std::string_view key, const Condition& condition = {}) const;
    Entries listByKeyValue(std::string_view key, std::string_view value) const;
    Entries listByCondition(std::string_view key, const Condition& condition = {}) const;

    void setValueIfKeyExsit(std::string_view key, const std::string& newValue);

private:
    Entries entries_;
};

}  // namespace tw::roles
