#pragma once

#include <functional>
#include <map>
#include <optional>

namespace tw::attic {

/// A watch on a table, which must outlive it: every read and write made through it is announced first.
template <typename Key, typename Value>
class TrackedTable {
public:
    using Handler = std::function<void(TrackedTable&, const Key&, const std::optional<Value>&)>;

    explicit TrackedTable(std::map<Key, Value>& table, Handler access = {}, Handler update = {})
        : table_(table), access_(std::move(access)), update_(std::move(update)) {}

    std::optional<Value> get(const Key& key) {
        const auto found = table_.find(key);
        const auto value = found == table_.end() ? std::nullopt : std::optional(found->second);
        if (access_) access_(*this, key, value);
        return value;
    }

    /// No value removes the key.
    void set(const Key& key, std::optional<Value> value) {
        if (update_) update_(*this, key, value);
        if (value) {
            table_.insert_or_assign(key, std::move(*value));
        } else {
            table_.erase(key);
        }
    }

private:
    std::map<Key, Value>& table_;
    Handler access_;
    Handler update_;
};

}  // namespace tw::attic
