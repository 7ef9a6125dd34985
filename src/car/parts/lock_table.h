#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tw::inline frame {
class App;
}

namespace tw::car {

/// Which parts wear a lock badge, as kept in "lock.data". A coloured brick goes by its white variant's name.
class LockTable {
public:
    using Entries = std::map<std::string, bool, std::less<>>;

    /// The table of a new install: nothing is locked.
    static Entries blockLockInfo();

    /// Reads the stored table, and writes the default one where there is none.
    explicit LockTable(App& app);

    const Entries& entries() const { return entries_; }
    /// A key that the table lacks is unlocked.
    bool isLocked(std::string_view key) const;
    /// Also stores the table.
    void unlock(std::string_view key);

private:
    App& app_;
    Entries entries_;
};

}  // namespace tw::car
