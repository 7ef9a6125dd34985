#pragma once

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

/// The only reader and writer of "saved.data", the list of the child's cars, and of "delete.data", the folders to
/// remove at the next start. It keeps nothing in memory, so make one wherever it is needed.
///
/// A change is one replacement of "saved.data": it happens whole or not at all. Whatever a change is not about stays
/// as it was, unknown keys and unreadable entries included. A list that does not decode is kept aside under another
/// name and made anew from the car folders, with what can still be read of it. It shows no alert.
class SavedCars {
public:
    explicit SavedCars(const Files& files, std::string_view listName = storedFiles::savedCars)
        : files_(files), listName_(listName) {}

    /// Oldest first. Writes an empty list where there is none.
    std::vector<SavedEntry> entries() const;
    std::optional<SavedEntry> findDownload(const ServerId& id) const;

    /// Lists a car whose folder is complete.
    Status add(const SavedEntry& entry) const;
    /// The same, and retires the car that it is a new version of.
    Status replace(std::string_view oldName, const SavedEntry& entry) const;
    /// Takes a car off the list, and only then marks its folder for removal. Should that second write fail, the
    /// folder stays behind unlisted, which is no failure.
    Status retire(std::string_view name) const;

    // Neither fails for a name that is not listed.
    Status markUploaded(std::string_view name) const;
    Status moveToEnd(std::string_view name) const;

    /// Removes the folder of a car that could not be completed, unless the list names it.
    void discardUnlisted(std::string_view name) const;
    /// For start-up: removes the folders of retired cars. A name that is listed, or is not plain, removes nothing.
    void removeRetired() const;
    /// For start-up: removes the car folders that neither list names and that hold no document that can be read,
    /// which is what a save, download or delete cut short leaves.
    void removeStrays() const;

private:
    void markForRemoval(std::string_view name) const;
    /// Answers the names of the folders that would not go.
    std::vector<std::string> removeUnlisted(const std::vector<std::string>& names) const;

    const Files& files_;
    std::string listName_;
};

}  // namespace tw::car
