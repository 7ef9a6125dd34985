#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/storage/data_store.h"
#include "runtime/io/files.h"
#include "runtime/io/json.h"

namespace tw::car {

/// What the sharing server calls a car. It may be a number or a text, and is stored as it came.
class ServerId {
public:
    explicit ServerId(const Json& value) : json_(encodeJson(value)) {}

    const std::string& json() const { return json_; }
    /// A text without its quotes, or a number's digits.
    std::string text() const;

    friend bool operator==(const ServerId&, const ServerId&) = default;

private:
    std::string json_;
};

struct SavedEntry {
    std::string name;  ///< the car's id, which is its folder's name; always a plain name
    bool uploaded = false;
    std::optional<ServerId> id;  ///< of a downloaded car

    friend bool operator==(const SavedEntry&, const SavedEntry&) = default;
};

/// What the making of a new car did.
struct Addition {
    /// The car is listed, in place of the one that it is a new version of. When not, nothing that the child sees
    /// has changed, and its folder is gone again.
    Status listed;
    /// Its folder's mark for removal, which it bore while it was made, is taken back, and for an edit the old car is
    /// marked and the record of the edit forgotten. When only this failed, the car is saved all the same: the next
    /// start does the rest, as the list names the car.
    Status unmarked;
};

/// The only reader and writer of "saved.data", the list of the child's cars, of "delete.data", the folders to
/// remove at the next start, and of "replacing.data", the edits under way. It keeps nothing in memory, so make one
/// wherever it is needed.
///
/// A change is one replacement of "saved.data": it happens whole or not at all. Whatever a change is not about stays
/// as it was, unknown keys included. A list that does not decode to a list of entries, or whose entry names no
/// folder while a car's folder stands unlisted, is damaged: it is kept aside under another name and made anew from
/// the car folders, with what can still be read of it: each entry's flag and server id wherever their text stands
/// whole. A missing list is made anew the same way, while an empty one stays empty: a car taken off the list is
/// marked for removal first, so no car that the child deleted comes back. It shows no alert.
///
/// A new car's folder is marked for removal before it is made, and the mark taken back once the list names it: a
/// folder that a cut-short save, edit or download leaves unlisted is removed at the next start, and no list made
/// anew shows it beside the car that it was to replace. The list wins over a mark: the start never removes a folder
/// that it names, and a damaged list keeps every entry that it still gives.
class SavedCars {
public:
    explicit SavedCars(const Files& files, std::string_view listName = storedFiles::savedCars)
        : files_(files), listName_(listName) {}

    /// Oldest first. A list that is missing is made anew from the car folders, as a damaged one is, and written.
    std::vector<SavedEntry> entries() const;
    std::optional<SavedEntry> findDownload(const ServerId& id) const;

    /// Lists a car whose folder is complete.
    Status add(const SavedEntry& entry) const;
    /// Makes a new car's folder by `write` and lists the car, in place of the one that it replaces if any. The folder
    /// is marked before it is written. An edit is recorded before the list names the new car, and then one write
    /// unmarks the new car and marks the old one, so that "delete.data" never marks both.
    Addition addNew(const SavedEntry& entry, const std::function<Status(const FilePath& folder)>& write,
                    std::optional<std::string_view> replaces = {}) const;
    /// Marks a car's folder for removal, and then takes the car off the list. A car whose mark cannot be written
    /// stays listed, as does one whose list cannot.
    Status retire(std::string_view name) const;

    // Neither fails for a name that is not listed.
    Status markUploaded(std::string_view name) const;
    Status moveToEnd(std::string_view name) const;

    /// For start-up: settles the edits that a kill cut short, and removes the folders of retired cars, and then what
    /// "delete.data" says of them. A name that is listed, or is not plain, removes nothing. Answers whether
    /// "delete.data" and the list could be written.
    Status removeRetired() const;

private:
    /// Answers the names of the folders that would not go.
    std::vector<std::string> removeUnlisted(const std::vector<std::string>& names) const;

    const Files& files_;
    std::string listName_;
};

}  // namespace tw::car
