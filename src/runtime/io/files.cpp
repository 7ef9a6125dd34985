/*
 * Reads, changes and locks files that are named relative to a base directory. Each name passes
 * through `locate`, which keeps it inside its base; reads go on through `resolve`, which also
 * refuses a link at the end, and changes through `locateForChange`, which refuses resources and
 * the base itself. Changes then ask the guard through `permit` before they touch the disk.
 * `replace` joins `put` and `rename` so that readers see the old file or the new one, never a
 * part. `lock` combines two disk locks with an owner file, and a `FolderLock` holds the result
 * until it is released.
 */
#include "runtime/io/files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw::inline runtime {

namespace {

namespace fs = std::filesystem;

/// Far beyond any name of ours; it bounds the work that a stranger's name can cause.
constexpr size_t maxNameLength = 1024;

// Owns one opening and closes it at the end of its scope. It cannot be copied, since two owners
// would close the same number twice, and by then the number may belong to another file.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    bool flush() const { return ::fsync(number_) == 0; }

    // Expects `bytes` to have the length wanted. A file that ends early shortens the string, which
    // also ends the loop: with 10 expected and 6 there, the read that gives 0 cuts it to 6. An
    // interrupted read is tried again.
    bool fill(std::string& bytes) const {
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t count = ::read(number_, bytes.data() + done, bytes.size() - done);
            if (count < 0 && errno != EINTR) return false;
            if (count == 0) bytes.resize(done);
            if (count > 0) done += count;
        }
        return true;
    }

    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            // One call may take only part of the bytes, so the rest is offered again.
            const ssize_t count = ::write(number_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(count);
        }
        return true;
    }

private:
    int number_;
};

// The default `why` reads `errno` at the moment of the call, so no other system call may come
// between the failure and this.
Failure cannot(std::string_view verb, const FilePath& path, std::error_code why = {errno, std::generic_category()}) {
    return failure("cannot {} \"{}\": {}", verb, path.name, why.message());
}

/// A new or changed name survives a power cut only once its folder is flushed. Not every file system can do that.
void flushFolderOf(const fs::path& entry) {
    const Descriptor folder(entry.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.isOpen()) folder.flush();
}

bool isLink(const fs::path& path) {
    std::error_code ignored;
    return fs::is_symlink(path, ignored);
}

bool climbs(const fs::path& path) {
    // Compares whole pieces, so a name such as "a..b" does not climb.
    return std::any_of(path.begin(), path.end(), [](const fs::path& piece) { return piece == ".."; });
}

}  // namespace

FilePath FilePath::operator/(std::string_view child) const {
    return {fmt::format("{}{}{}", name, name.empty() || name.ends_with('/') ? "" : "/", child), base};
}

FilePath FilePath::parent() const {
    // Closing slashes are skipped first: the parent of "a/b/" is "a". The parent of "a" is the
    // empty name, which stands for the base itself and ends the recursion in `makeFolder`.
    const size_t slash = name.rfind('/', name.find_last_not_of('/'));
    return {slash == std::string::npos ? std::string() : name.substr(0, slash), base};
}

bool isPlainName(std::string_view name) {
    // As a signed `char`, the bytes of UTF-8 letters would be negative and count as control
    // characters.
    const auto isSpecial = [](unsigned char c) { return c < ' ' || c == 0x7f || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isSpecial);
}

// Each piece between slashes must be a plain name, so "/a", "a//b" and "a/" fail on an empty
// piece, and "a/../b" on the "..".
bool isSafeRelativePath(std::string_view path) {
    for (size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        if (!isPlainName(path.substr(0, slash))) return false;
        path.remove_prefix(slash + 1);
    }
    return isPlainName(path);
}

Files::Files(Roots roots) : roots_(std::move(roots)) {
    std::error_code ignored;
    // Errors are left to show when a folder is used. The resource root is only read, and so is not
    // made.
    for (const auto& root : {roots_.documents, roots_.temporary, roots_.caches}) fs::create_directories(root, ignored);
}

const fs::path& Files::rootOf(Directory base) const {
    if (base == Directory::Documents) return roots_.documents;
    if (base == Directory::Temporary) return roots_.temporary;
    if (base == Directory::Caches) return roots_.caches;
    return roots_.resource;
}

Result<fs::path> Files::locate(const FilePath& path) const {
    if (path.name.size() > maxNameLength) return failure("a path of more than {} bytes", maxNameLength);
    // Our own documents may name a neighbour by "..". Elsewhere "data/.." could only be a trap.
    const bool trusted = path.base == Directory::Resource;
    // "ui/../img/a.png" becomes "img/a.png", while "../a.png" keeps its ".." and is refused below.
    const fs::path relative = trusted ? fs::path(path.name).lexically_normal() : fs::path(path.name);
    // A zero byte would end the name early in a system call, which would then act on another path
    // than the one checked.
    if (relative.is_absolute() || climbs(relative) || path.name.find('\0') != std::string::npos) {
        return failure("\"{}\" leaves its base directory", path.name);
    }

    const fs::path& root = rootOf(path.base);
    if (root.empty()) return failure("\"{}\" has no base directory", path.name);
    fs::path full = root;
    for (const fs::path& piece : relative) {
        if (piece.empty() || piece == ".") continue;
        // Tests what has been joined so far, before the next piece is added. For "a/b/c" that is
        // "a" and "a/b" but not "c", which is left to the callers. The root itself may be a link.
        if (!trusted && full != root && isLink(full)) return failure("\"{}\" lies behind a link", path.name);
        full /= piece;
    }
    return full;
}

Result<fs::path> Files::resolve(const FilePath& path) const {
    auto full = locate(path);
    if (full && path.base != Directory::Resource && *full != rootOf(path.base) && isLink(*full)) {
        return failure("\"{}\" is a link", path.name);
    }
    return full;
}

Result<fs::path> Files::locateForChange(const FilePath& path) const {
    if (path.base == Directory::Resource) return failure("cannot change \"{}\": resources are read-only", path.name);
    auto full = locate(path);
    // An empty name and "." both lead here. A link as the last piece is let through, so that
    // `remove` can delete the link itself.
    if (full && *full == rootOf(path.base)) return failure("cannot change a base directory");
    return full;
}

Status Files::permit(Change change, const FilePath& path) const {
    return guard_ ? guard_(change, path) : Status();
}

bool Files::isFile(const FilePath& path) const {
    std::error_code ignored;
    const auto full = resolve(path);
    return full && fs::is_regular_file(*full, ignored);
}

bool Files::isFolder(const FilePath& path) const {
    std::error_code ignored;
    const auto full = resolve(path);
    return full && fs::is_directory(*full, ignored);
}

Result<uint64_t> Files::size(const FilePath& file) const {
    const auto full = resolve(file);
    if (!full) return full.error();
    std::error_code error;
    const uint64_t bytes = fs::file_size(*full, error);
    if (error) return cannot("read", file, error);
    return bytes;
}

Result<std::string> Files::read(const FilePath& file, uint64_t limit) const {
    const auto length = size(file);
    if (!length) return length.error();
    // Checked before the memory for the content is taken.
    if (*length > limit) return failure("\"{}\" is larger than {} bytes", file.name, limit);

    std::string bytes(*length, '\0');
    const Descriptor source(*resolve(file), O_RDONLY);
    if (!source.isOpen() || !source.fill(bytes)) return cannot("read", file);
    return bytes;
}

std::optional<int64_t> Files::modifiedTime(const FilePath& file) const {
    const auto full = resolve(file);
    struct stat status{};
    if (!full || ::stat(full->c_str(), &status) != 0) return std::nullopt;
    constexpr int64_t perSecond = 1'000'000'000;
    // Nanoseconds since the epoch, so that two changes within one second can be told apart: 2 s
    // and 5 ns give 2'000'000'005.
    return status.st_mtim.tv_sec * perSecond + status.st_mtim.tv_nsec;
}

Result<std::vector<std::string>> Files::list(const FilePath& folder) const {
    const auto full = resolve(folder);
    if (!full) return full.error();
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(*full, error); !error && entry != end(entry); entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    if (error) return cannot("list", folder, error);
    // The system lists a folder in no fixed order; sorting gives the same answer each time.
    std::ranges::sort(names);
    return names;
}

Status Files::put(const FilePath& file, std::string_view bytes, int openMode) const {
    const auto full = locateForChange(file);
    if (!full) return full.error();
    Status permitted = permit(Change::Write, file);
    // A refused write still puts down the first half, 4 bytes of 9, and then answers the refusal,
    // like a write that broke off midway. The other changes leave the disk alone when refused.
    if (!permitted) bytes = bytes.substr(0, bytes.size() / 2);

    // `locateForChange` does not test the last piece for a link, so the opening itself must refuse
    // to follow one.
    const Descriptor target(*full, O_WRONLY | O_CREAT | O_NOFOLLOW | openMode);
    // The content is flushed before success is answered. `replace` relies on this: a rename that
    // reached the disk first could leave the new name on missing content after a power cut.
    if (!target.isOpen() || !target.write(bytes) || !target.flush()) return cannot("write", file);
    return permitted;
}

Status Files::write(const FilePath& file, std::string_view bytes) const {
    // This empties the file in place, so a write that breaks off loses the old content; `replace`
    // does not.
    Status written = put(file, bytes, O_TRUNC);
    if (written) flushFolderOf(*locate(file));
    return written;
}

Status Files::append(const FilePath& file, std::string_view bytes) const {
    return put(file, bytes, O_APPEND);
}

FilePath Files::temporaryFor(const FilePath& file) {
    // Two writers that shared a name would rename each other's half-written files.
    static std::atomic<uint64_t> written = 0;
    // The temporary stays in the folder of its file, because a rename cannot cross file systems.
    // The process id keeps processes apart and the counter keeps the writers within one apart:
    // process 71 ends its third name in "-71-3".
    return {fmt::format("{}{}-{}-{}", file.name, temporarySuffix, ::getpid(), ++written), file.base};
}

bool Files::isTemporary(std::string_view name) {
    // The older form, with nothing after the suffix, is still found on disks that it was written to.
    const size_t suffix = name.rfind(temporarySuffix);
    if (suffix == std::string_view::npos || suffix == 0) return false;
    const std::string_view rest = name.substr(suffix + temporarySuffix.size());
    // After the suffix "-71-3" is accepted and "-71-x" is not, so a user's file with a similar
    // name is not mistaken for a leftover.
    return rest.empty() || (rest.starts_with('-') && rest.find_first_not_of("-0123456789") == std::string_view::npos);
}

Status Files::replace(const FilePath& file, std::string_view bytes) const {
    const FilePath temporary = temporaryFor(file);
    Status outcome = put(temporary, bytes, O_TRUNC);
    if (outcome) outcome = rename(temporary, file);
    // The result of the clean-up is dropped, so that the caller learns why the replacement failed.
    if (!outcome) std::ignore = remove(temporary);
    return outcome;
}

Status Files::replaceMakingFolder(const FilePath& file, std::string_view bytes) const {
    const Status made = makeFolder(file.parent());
    return made ? replace(file, bytes) : made;
}

Status Files::copy(const FilePath& from, const FilePath& to) const {
    // The whole content is read before the target is touched, so a failed read leaves the target
    // as it was.
    const auto bytes = read(from);
    return bytes ? replace(to, *bytes) : bytes.error();
}

Status Files::makeFolder(const FilePath& folder) const {
    if (isFolder(folder)) return {};
    const auto full = locateForChange(folder);
    if (!full) return full.error();
    // Parents come first: "a/b" makes "a" and then "b". The recursion ends at a folder that
    // exists, or at the base, which `locateForChange` refuses to make.
    if (Status above = makeFolder(folder.parent()); !above) return above;
    if (Status permitted = permit(Change::MakeFolder, folder); !permitted) return permitted;

    std::error_code error;
    fs::create_directory(*full, error);
    // A folder that someone else made in the meantime is no error. A link to a folder would pass
    // as one too, hence the second test.
    if (error || isLink(*full)) return cannot("make the folder", folder);
    flushFolderOf(*full);
    return {};
}

Status Files::rename(const FilePath& from, const FilePath& to) const {
    const auto source = locateForChange(from);
    if (!source) return source.error();
    const auto target = locateForChange(to);
    if (!target) return target.error();
    // The guard is asked about the new name only.
    if (Status permitted = permit(Change::Rename, to); !permitted) return permitted;

    if (std::rename(source->c_str(), target->c_str()) != 0) return cannot("rename", from);
    flushFolderOf(*target);
    return {};
}

Status Files::remove(const FilePath& path) const {
    const auto full = locateForChange(path);
    if (!full) return full.error();
    if (Status permitted = permit(Change::Remove, path); !permitted) return permitted;

    // Deletes a file, a link or an empty folder; a folder with anything in it fails.
    if (std::remove(full->c_str()) != 0) return cannot("remove", path);
    return {};
}

Status Files::removeTree(const FilePath& path) const {
    const auto full = locateForChange(path);
    if (!full) return full.error();
    std::error_code ignored;
    // Does not follow links: a link to a folder is removed itself, and what it points to stays. A
    // path that does not exist counts as removed.
    const fs::file_type type = fs::symlink_status(*full, ignored).type();
    if (type == fs::file_type::not_found) return {};
    if (type == fs::file_type::directory) {
        if (Status emptied = emptyFolder(path); !emptied) return emptied;
    }
    return remove(path);
}

Status Files::emptyFolder(const FilePath& folder) const {
    const auto names = list(folder);
    if (!names) return names.error();
    Status outcome;
    for (const std::string& name : *names) {
        // Goes on past a failure to remove as much as it can, and answers the last failure.
        if (Status removed = removeTree(folder / name); !removed) outcome = removed;
    }
    return outcome;
}

namespace {

/// The descriptors that hold locks in this process. A child made by `fork` shares their openings, and with them the
/// locks, until it closes them or ends, even where it would lose them when it runs another program: a message box
/// shown from such a child, left standing after the game was killed, kept every later start out. So each child
/// closes them first thing.
class LockDescriptors {
public:
    /// Answers whether it is closed in children; those that are not are closed there by whoever owns them.
    static bool add(int descriptor) {
        // Registered once, at the first lock, however many threads ask.
        static const bool watching = ::pthread_atfork(nullptr, nullptr, &closeInChild) == 0;
        if (!watching) return false;
        for (std::atomic<int>& slot : slots_) {
            // A failed exchange writes the slot's value into `empty`, so it must start from 0 for
            // each slot.
            int empty = 0;
            if (slot.compare_exchange_strong(empty, descriptor + 1)) return true;
        }
        return false;
    }

    /// Answers whether it was still there, and so still this process's to close.
    static bool remove(int descriptor) {
        for (std::atomic<int>& slot : slots_) {
            int expected = descriptor + 1;
            if (slot.compare_exchange_strong(expected, 0)) return true;
        }
        return false;
    }

private:
    // Runs in the child straight after `fork`, when a mutex may be held by a thread that does not
    // exist there. So it uses atomics and `close` alone, and takes no memory.
    static void closeInChild() {
        for (std::atomic<int>& slot : slots_) {
            if (const int held = slot.exchange(0); held > 0) ::close(held - 1);
        }
    }

    /// Each a descriptor plus 1, and 0 where there is none.
    static inline std::array<std::atomic<int>, 32> slots_{};
};

}  // namespace

// Busy on either side outweighs a grant on the other: a granted folder with a busy file is held by
// another. Otherwise one grant is enough, and only when both are refused does it matter whether
// the folder can be written.
FolderLock::State FolderLock::settle(LockReply onFolder, LockReply onFileInIt, bool writable) {
    const auto either = [&](LockReply reply) { return onFolder == reply || onFileInIt == reply; };
    if (either(LockReply::Busy)) return State::HeldByAnother;
    if (either(LockReply::Granted)) return State::Held;
    return writable ? State::Refused : State::ReadOnly;
}

FolderLock::FolderLock(State state, int folder, int file, OwnerFile owner) : state_(state), owner_(std::move(owner)) {
    const auto opening = [](int descriptor) {
        return Opening{.descriptor = descriptor,
                       .closedInChildren = descriptor >= 0 && LockDescriptors::add(descriptor)};
    };
    descriptors_ = {.folder = opening(folder), .file = opening(file)};
}

void FolderLock::release() {
    for (Opening* opening : {&descriptors_.folder, &descriptors_.file}) {
        const auto [descriptor, closedInChildren] = std::exchange(*opening, {});
        // In a forked child the handler has already closed a listed descriptor and its number may
        // be in use again, so it is closed here only if `remove` still finds it.
        if (descriptor >= 0 && (!closedInChildren || LockDescriptors::remove(descriptor))) ::close(descriptor);
    }
    owner_ = {};
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    // Assigned to itself, it would otherwise let go of its own lock.
    if (this != &other) {
        release();
        state_ = other.state_;
        descriptors_ = std::exchange(other.descriptors_, {});
        owner_ = std::move(other.owner_);
    }
    return *this;
}

FolderLock::~FolderLock() {
    release();
}

namespace {

/// Keeps the descriptor open while the answer is a grant, and closes it otherwise.
LockReply askForLock(int& descriptor) {
    if (descriptor < 0) return LockReply::Refused;
    // The hold belongs to this opening, so a second opening in this very process is refused too.
    LockReply reply = LockReply::Granted;
    // Does not wait: a lock held through another opening answers `EWOULDBLOCK` at once. Any other
    // error, as from a file system without locks, is a refusal and not a sign of another holder.
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Read before the descriptor is closed, which may change `errno`.
        reply = errno == EWOULDBLOCK ? LockReply::Busy : LockReply::Refused;
        ::close(std::exchange(descriptor, -1));
        break;
    }
    return reply;
}

}  // namespace

Result<FolderLock> Files::lock(const FilePath& folder, OwnerFile::Timing timing) const {
    if (folder.base == Directory::Resource) return failure("cannot lock \"{}\": resources are read-only", folder.name);
    const auto full = resolve(folder);
    if (!full) return full.error();

    // The file could be removed, or made a folder or a link, by anyone; the folder cannot be put out of the way
    // while it is open.
    int folderDescriptor = ::open(full->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const LockReply onFolder = askForLock(folderDescriptor);
    const fs::path lockFile = *full / lockFileName;
    int fileDescriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    const LockReply onFile = askForLock(fileDescriptor);
    const auto state = FolderLock::settle(onFolder, onFile, ::access(full->c_str(), W_OK) == 0);
    const auto holding = [&](OwnerFile owner) {
        return FolderLock(FolderLock::State::Held, folderDescriptor, fileDescriptor, std::move(owner));
    };
    const auto notHolding = [&](FolderLock::State answer) {
        // Takes over both descriptors, so whatever was granted is let go on return, and the answer
        // carries a state alone.
        const FolderLock letGo(state, folderDescriptor, fileDescriptor);
        return FolderLock(answer, -1, -1);
    };
    // A refusal goes on to the owner file, which can still grant the hold where the disk offers no
    // locks.
    if (state != FolderLock::State::Held && state != FolderLock::State::Refused) return notHolding(state);

    timing.clockFile = lockFile;
    auto [reply, owner] = OwnerFile::take(*full, timing);
    if (reply == LockReply::Granted) return holding(std::move(owner));
    // The owner file can overrule a granted disk lock.
    if (reply == LockReply::Busy) return notHolding(FolderLock::State::HeldByAnother);
    // No owner file can be made there, as on a full disk, where the disk's lock still holds.
    return state == FolderLock::State::Held ? holding({}) : notHolding(state);
}

}  // namespace tw::inline runtime
