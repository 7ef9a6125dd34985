#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/log/logger.h"
#include "runtime/host/desktop.h"
#include "runtime/io/files.h"
#include "runtime/io/json.h"

namespace tw::inline frame {

/// Names in the documents directory that several layers use.
namespace storedFiles {
inline constexpr std::string_view installId = "install_id";
inline constexpr std::string_view levelOpen = "level_open.data";
inline constexpr std::string_view savedCars = "saved.data";
inline constexpr std::string_view deletedCars = "delete.data";      ///< car folders to remove at the next start
inline constexpr std::string_view replacedCars = "replacing.data";  ///< edits that a start may find unfinished
}  // namespace storedFiles

/// All that the game keeps, as small files of one JSON value each. Nothing is cached. A file's folder must exist.
class DataStore {
public:
    DataStore(const Files& files, Desktop& desktop, const Logger& log) : files_(files), desktop_(desktop), log_(log) {}

    /// Whether the value now stands on the disk. If not, what stood there before still does, and the child is told
    /// as `reportWrite` tells, whichever step failed. Null and false cannot be saved, which needs no alert.
    bool save(std::string_view name, const Json& value, Directory directory = Directory::Documents) const;
    /// The same without the alert.
    bool saveQuietly(std::string_view name, const Json& value, Directory directory = Directory::Documents) const;
    /// For a value that its owner writes by other means. A failed write shows the storage alert, unless the child
    /// has heard of that value already and no write of it has worked since: a full disk fails the same writes
    /// again and again.
    void reportWrite(std::string_view name, const Status& written, Directory directory = Directory::Documents) const;
    /// Tells the child that there is no room, for whoever writes files of their own. One alert at a time: none
    /// while another is open.
    void showStorageAlert() const;

    /// A missing file is made with `initial`. One that is no JSON, or of another type, gives `initial` and stays.
    Json load(std::string_view name, const Json& initial, Directory directory = Directory::Documents) const;
    /// An empty record for a file that is missing or no JSON.
    Json load(std::string_view name) const;
    /// `load` of a whole number.
    int loadInteger(std::string_view name, int initial) const;

    // These write nothing, and have nothing to give for a file that is missing, no JSON or of another type.
    std::optional<Json> loadJson(std::string_view name, Directory directory = Directory::Documents) const;
    std::optional<std::string> loadText(std::string_view name) const;
    /// The texts among the items of a list.
    std::vector<std::string> loadTexts(std::string_view name, Directory directory = Directory::Documents) const;
    /// As `loadJson`, but a missing file gives what `onMissing` does.
    std::optional<Json> loadJsonSafe(std::string_view name, Directory directory,
                                     const std::function<std::optional<Json>()>& onMissing) const;

    /// The file's bytes; none when it cannot be read.
    std::string read(std::string_view name, Directory directory = Directory::Documents) const;
    bool write(std::string_view name, std::string_view bytes, Directory directory = Directory::Documents) const;
    bool doesFileExist(std::string_view name, Directory directory = Directory::Resource) const;
    bool destroy(std::string_view name) const;

private:
    enum class Saved { Yes, Unstorable, Failed };

    /// What the child has heard. The open alert shares it, and may outlive the store.
    struct Told {
        bool alertOpen = false;
        std::set<FilePath> unwritten;  ///< values whose last write failed, which the child was told of
    };

    Saved store(const FilePath& file, const Json& value) const;
    void note(const FilePath& file, bool written) const;

    const Files& files_;
    Desktop& desktop_;
    const Logger& log_;
    std::shared_ptr<Told> told_ = std::make_shared<Told>();
};

}  // namespace tw::inline frame
