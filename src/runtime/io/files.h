#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/base/result.h"
#include "runtime/io/owner_file.h"

namespace tw::inline runtime {

enum class Directory { Resource, Documents, Temporary, Caches };

/// A file or folder, named with "/" from one of the base directories. The empty name is the base itself.
struct FilePath {
    FilePath() = default;
    FilePath(std::string name, Directory base = Directory::Resource) : name(std::move(name)), base(base) {}
    FilePath(std::string_view name, Directory base = Directory::Resource) : name(name), base(base) {}
    FilePath(const char* name, Directory base = Directory::Resource) : name(name), base(base) {}

    /// Something inside this folder.
    FilePath operator/(std::string_view child) const;
    /// The folder that holds this.
    FilePath parent() const;

    friend auto operator<=>(const FilePath&, const FilePath&) = default;

    std::string name;
    Directory base = Directory::Resource;
};

/// One path component that can only mean itself: not empty, "." or "..", and no slash, backslash or control byte.
bool isPlainName(std::string_view name);
/// Plain names joined by single slashes. Ask this of every path that comes from a stranger.
bool isSafeRelativePath(std::string_view path);

/// An exclusive hold on a folder, for as long as this lives. Another holder, in this process or another, is refused;
/// a child process that the game starts holds nothing of it, so that one which outlives the game keeps nobody out.
class FolderLock {
public:
    enum class State {
        Held,
        HeldByAnother,
        /// The disk takes no locks, and the folder can be written.
        Refused,
        /// The disk takes no locks, but nobody can change the folder either: nothing is held, and nothing needs to be.
        ReadOnly,
    };

    /// Both the folder itself and a file in it are asked for a lock. Nothing done inside the folder can put the
    /// folder out of the way; but a network disk locks a folder for its own machine alone, and only a file (open for
    /// writing) for every machine. One of them held, and neither held by another, is enough.
    static State settle(LockReply onFolder, LockReply onFileInIt, bool writable);

    FolderLock() = default;
    /// Held by the lock of the disk on these descriptors, either of which may be -1, and by the owner file if there
    /// is one; it closes them.
    FolderLock(State state, int folder, int file, OwnerFile owner = {});
    FolderLock(FolderLock&& other) noexcept
        : state_(other.state_), descriptors_(std::exchange(other.descriptors_, {})), owner_(std::move(other.owner_)) {}
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

    State state() const { return state_; }

private:
    struct Opening {
        int descriptor = -1;
        bool closedInChildren = false;
    };
    struct Descriptors {
        Opening folder;
        Opening file;
    };
    void release();

    State state_ = State::ReadOnly;
    Descriptors descriptors_;
    OwnerFile owner_;
};

/// The game's only way to the disk. A path that leaves its base is refused, the resources are read-only, and no
/// symbolic link is followed in the other bases. A write that reports success has reached the disk.
class Files {
public:
    struct Roots {
        std::filesystem::path resource;
        std::filesystem::path documents;
        std::filesystem::path temporary;
        std::filesystem::path caches;
    };

    enum class Change { Write, MakeFolder, Rename, Remove };
    /// Asked before every single change to the disk. Its failure becomes that change's, as if the disk were full:
    /// a refused `Write` leaves its file cut short.
    using ChangeGuard = std::function<Status(Change, const FilePath&)>;

    /// What `replace` appends to a name for its temporary file, before what makes it the writer's own.
    static constexpr std::string_view temporarySuffix = "@tmp";
    static constexpr uint64_t defaultReadLimit = 256 << 20;

    /// Makes the writable bases if it can; where it cannot, the changes in them fail.
    explicit Files(Roots roots);

    const Roots& roots() const { return roots_; }
    void setChangeGuard(ChangeGuard guard) { guard_ = std::move(guard); }

    /// The full path, whether or not anything is there. For libraries that read by name; never write to it.
    Result<std::filesystem::path> resolve(const FilePath& path) const;

    bool exists(const FilePath& path) const { return isFile(path) || isFolder(path); }
    bool isFile(const FilePath& path) const;
    bool isFolder(const FilePath& path) const;
    /// In bytes.
    Result<uint64_t> size(const FilePath& file) const;
    /// The whole file; one of more than `limit` bytes is a failure.
    Result<std::string> read(const FilePath& file, uint64_t limit = defaultReadLimit) const;
    /// When the file was last changed, in nanoseconds since 1970.
    std::optional<int64_t> modifiedTime(const FilePath& file) const;
    /// The names of a folder's entries, sorted.
    Result<std::vector<std::string>> list(const FilePath& folder) const;

    /// Writes in place, so a failure may leave the file cut short. Its folder must exist.
    Status write(const FilePath& file, std::string_view bytes) const;
    Status append(const FilePath& file, std::string_view bytes) const;
    /// Writes a temporary file and renames it: whatever happens, the name holds the old content or the new, whole.
    Status replace(const FilePath& file, std::string_view bytes) const;
    /// As `replace`, but makes the file's folder first.
    Status replaceMakingFolder(const FilePath& file, std::string_view bytes) const;
    /// Replaces `to` as `replace` does.
    Status copy(const FilePath& from, const FilePath& to) const;
    /// Makes the folder and those above it. One that exists already is a success.
    Status makeFolder(const FilePath& folder) const;
    /// Takes the place of a file at `to`. Two bases may lie on different disks, and then this fails.
    Status rename(const FilePath& from, const FilePath& to) const;
    /// Removes a file, a link or an empty folder. Nothing there is a failure.
    Status remove(const FilePath& path) const;
    /// Removes whatever is there with all it holds, but never a base. Nothing there is a success.
    Status removeTree(const FilePath& path) const;
    /// Removes all that a folder holds, going on past what cannot be removed.
    Status emptyFolder(const FilePath& folder) const;

    /// A name beside the file that no other writer, in this process or another, is given.
    static FilePath temporaryFor(const FilePath& file);
    /// Whether a name in a folder is one of those: a write that was cut short, once no writer is at work.
    static bool isTemporary(std::string_view name);

    /// Holds a folder by its own entry and by the file `lockFileName` in it, making that if it can (see
    /// `FolderLock::settle`), and by an `OwnerFile` in it too: a copy that reaches the same folder where the disk
    /// takes no locks, by another machine or another way there, has only that to go by. Where the disk takes a lock,
    /// a folder where no owner file can be made, as on a full disk, is held all the same. Fails only for a path that
    /// cannot be had; no lock is a state of the answer.
    Result<FolderLock> lock(const FilePath& folder, OwnerFile::Timing timing = {}) const;
    static constexpr std::string_view lockFileName = ".lock";

private:
    const std::filesystem::path& rootOf(Directory base) const;
    /// As `resolve`, but the last component may be a link.
    Result<std::filesystem::path> locate(const FilePath& path) const;
    Result<std::filesystem::path> locateForChange(const FilePath& path) const;
    Status permit(Change change, const FilePath& path) const;
    Status put(const FilePath& file, std::string_view bytes, int openMode) const;

    Roots roots_;
    ChangeGuard guard_;
};

/// Reads a file and hands its bytes to `parse`, which answers a `Result`. A failure to parse names the file.
template <typename Parse>
std::invoke_result_t<Parse, std::string_view> readParsed(const Files& files, const FilePath& file, Parse parse) {
    const auto bytes = files.read(file);
    if (!bytes) return bytes.error();
    auto value = parse(*bytes);
    if (!value) return failure("\"{}\": {}", file.name, value.error().reason);
    return value;
}

}  // namespace tw::inline runtime
