#include "runtime/io/owner_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/base/threads_left_behind.h"

namespace tw::inline runtime {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

/// Far longer than any owner's line.
constexpr size_t longestRecord = 512;
/// A file that keeps being made afresh while it is looked at is somebody's who is at work.
constexpr int attempts = 4;

/// A file as this machine sees it: what it holds, where it can be read, and all that changes when it is written,
/// touched or made afresh under its name.
struct Record {
    std::optional<std::string> text;  ///< its first line; none where it cannot be read
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool isSameAs(const Record& other) const {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return text == other.text && device == other.device && inode == other.inode && size == other.size &&
               same(modified, other.modified) && same(changed, other.changed);
    }
};

/// Nothing where no plain file stands under the name, or a link does.
std::optional<Record> look(const fs::path& file) {
    // Opened first, as a network disk looks again at a file that is opened, and may answer a mere look from what it
    // saw some time ago.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    struct stat status{};
    std::optional<std::string> text;
    if (descriptor >= 0) {
        std::array<char, longestRecord> bytes{};
        ssize_t length = -1;
        const bool known = ::fstat(descriptor, &status) == 0;
        if (known && S_ISREG(status.st_mode)) {
            do {
                length = ::read(descriptor, bytes.data(), bytes.size());
            } while (length < 0 && errno == EINTR);
        }
        ::close(descriptor);
        if (!known) return std::nullopt;
        if (length >= 0) {
            const std::string_view read(bytes.data(), static_cast<size_t>(length));
            text = std::string(read.substr(0, read.find('\n')));
        }
    } else if (errno == ENOENT || ::lstat(file.c_str(), &status) != 0) {
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) return std::nullopt;
    return Record{std::move(text), status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

std::optional<std::string> readLine(const fs::path& file) {
    auto record = look(file);
    if (!record) return std::nullopt;
    return std::move(record->text);
}

/// Of a process of this machine, from the system's table; nothing when it is gone.
std::optional<uint64_t> startOf(int pid) {
    const auto stat = readLine(fmt::format("/proc/{}/stat", pid));
    if (!stat) return std::nullopt;
    // The name in brackets may hold spaces and brackets itself; the 22nd field is the 20th after it.
    size_t at = stat->rfind(')');
    for (int field = 0; at != std::string::npos && field < 20; ++field) at = stat->find(' ', at + 1);
    if (at == std::string::npos) return std::nullopt;
    uint64_t started = 0;
    const char* begin = stat->data() + at + 1;
    const auto [end, error] = std::from_chars(begin, stat->data() + stat->size(), started);
    if (error != std::errc{} || end == begin) return std::nullopt;
    return started;
}

std::string thisHost() {
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0') return "-";
    std::string host(name.data());
    for (char& c : host) {
        if (c <= ' ' || c == '/') c = '_';
    }
    return host;
}

std::optional<std::string> linkText(const char* link) {
    std::array<char, 128> target{};
    const ssize_t length = ::readlink(link, target.data(), target.size());
    if (length <= 0 || static_cast<size_t>(length) >= target.size()) return std::nullopt;
    return std::string(target.data(), static_cast<size_t>(length));
}

/// The number of this process's space of ids, as "pid:[NUMBER]" names it.
std::string thisPidSpace() {
    // A space made without a process table of its own reads the table of the space around it, in whose numbers
    // this process is another: then nothing read there is about the processes that this one can name.
    if (linkText("/proc/self") != std::to_string(::getpid())) return "-";
    const auto space = linkText("/proc/self/ns/pid");
    if (!space || !space->starts_with("pid:[") || !space->ends_with(']')) return "-";
    return space->substr(5, space->size() - 6);
}

/// Opens a file made for this opening alone; fails where anything stands under the name already.
int makeNew(const fs::path& file) {
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

/// Whether the name still leads to the file that the descriptor has open, which `own` then describes.
bool isStillNamed(int descriptor, const fs::path& file, struct stat& own) {
    struct stat named{};
    return ::fstat(descriptor, &own) == 0 && ::lstat(file.c_str(), &named) == 0 && own.st_dev == named.st_dev &&
           own.st_ino == named.st_ino;
}

/// Writes the whole line into a file just made, and answers whether it reached the disk.
bool writeLine(int descriptor, const std::string& line) {
    for (size_t written = 0; written < line.size();) {
        const ssize_t wrote = ::write(descriptor, line.data() + written, line.size() - written);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        written += static_cast<size_t>(wrote);
    }
    return ::fsync(descriptor) == 0;
}

/// How long ago the disk dates the last change of a file, by the date that it gives a change made now: the disk's
/// clock, or its writers', against itself. Nothing where the clock file cannot be touched.
std::optional<nanoseconds> ageOnDisk(const Record& record, const fs::path& clockFile) {
    if (clockFile.empty()) return std::nullopt;
    const int descriptor = ::open(clockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0) return std::nullopt;
    struct stat now{};
    const bool dated = ::futimens(descriptor, nullptr) == 0 && ::fstat(descriptor, &now) == 0;
    ::close(descriptor);
    if (!dated) return std::nullopt;
    return std::chrono::seconds(now.st_mtim.tv_sec - record.modified.tv_sec) +
           nanoseconds(now.st_mtim.tv_nsec - record.modified.tv_nsec);
}

/// How long a file is watched, and what it is taken for when it does not change.
struct Patience {
    nanoseconds changeSeen;
    nanoseconds stale;
    nanoseconds look;
    std::optional<nanoseconds> ageOnDisk;
};

enum class Seen { Changed, Gone, Stale };

/// Watches a file that was last seen as `first`, until it changes, goes, or has stood unchanged long enough.
Seen watch(const fs::path& file, const Record& first, const Patience& patience) {
    const auto since = Clock::now();
    for (;;) {
        std::this_thread::sleep_for(patience.look);
        const auto now = look(file);
        if (!now) return Seen::Gone;
        if (!now->isSameAs(first)) return Seen::Changed;
        const nanoseconds unchanged = Clock::now() - since;
        if (unchanged >= patience.stale) return Seen::Stale;
        if (unchanged >= patience.changeSeen && patience.ageOnDisk && *patience.ageOnDisk + unchanged >= patience.stale)
            return Seen::Stale;
    }
}

/// Removes the file if it is still the one that was judged stale.
void removeIfStill(const fs::path& file, const Record& stale) {
    if (const auto now = look(file); now && now->isSameAs(stale)) ::unlink(file.c_str());
}

/// Held for the moment it takes to remove a stale owner file, so that of many starts at once only one removes it,
/// and none the new file of another that has just taken the name. It is made with exclusive creation; one that is
/// left, by a start killed in that moment, is judged as an owner file is, but by these times.
constexpr Patience breakerPatience{.changeSeen = milliseconds(1000),
                                   .stale = milliseconds(10000),
                                   .look = milliseconds(10),
                                   .ageOnDisk = std::nullopt};

/// Removes the stale owner file while holding the breaker; where another start holds it, waits until it lets go
/// instead, and leaves the file to that start.
void breakStale(const fs::path& file, const Record& stale, const fs::path& clockFile) {
    const fs::path breaker = file.string() + ".breaking";
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int descriptor = makeNew(breaker);
        if (descriptor >= 0) {
            ::close(descriptor);
            // Only a start that holds the breaker removes a file, and a new one can be made only once it is gone,
            // so it cannot change between the look and the removal.
            removeIfStill(file, stale);
            ::unlink(breaker.c_str());
            return;
        }
        if (errno != EEXIST) return;
        const auto held = look(breaker);
        if (!held) continue;  // let go meanwhile
        Patience patience = breakerPatience;
        patience.ageOnDisk = ageOnDisk(*held, clockFile);
        if (watch(breaker, *held, patience) != Seen::Stale) return;
        removeIfStill(breaker, *held);
    }
}

}  // namespace

LockOwner LockOwner::self() {
    const auto boot = readLine("/proc/sys/kernel/random/boot_id");
    return {.pid = static_cast<int>(::getpid()),
            .host = thisHost(),
            .boot = boot && !boot->empty() ? *boot : "-",
            .started = startOf(::getpid()).value_or(0),
            .pidSpace = thisPidSpace()};
}

std::string LockOwner::text() const {
    return fmt::format("{} {} {} {} {}", pid, host, boot, started, pidSpace);
}

std::optional<LockOwner> LockOwner::parse(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    LockOwner owner;
    const auto number = [](std::string_view word, auto& value) {
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        return error == std::errc{} && end == word.data() + word.size();
    };
    if (words.size() != 5 || words[1].empty() || words[2].empty() || words[4].empty() || !number(words[0], owner.pid) ||
        !number(words[3], owner.started) || owner.pid <= 0) {
        return std::nullopt;
    }
    owner.host = words[1];
    owner.boot = words[2];
    owner.pidSpace = words[4];
    return owner;
}

bool LockOwner::canBeAskedHere() const {
    const LockOwner here = self();
    return host == here.host && boot == here.boot && pidSpace == here.pidSpace && boot != "-" && pidSpace != "-";
}

bool LockOwner::isAlive() const {
    if (::kill(pid, 0) != 0 && errno == ESRCH) return false;
    // A process that cannot be looked at, as under another user's name, is taken to be the one named.
    const auto start = startOf(pid);
    return !start || *start == started;
}

/// The file that this process holds, and the thread that keeps it fresh.
struct OwnerFile::Held {
    /// What the thread uses, which lives as long as it does, should it be left behind on a disk that hangs.
    struct Shared {
        fs::path file;
        std::string line;
        dev_t device = 0;
        ino_t inode = 0;
        milliseconds refresh{};
        std::mutex mutex;
        std::condition_variable_any wake;
        bool ended = false;
        std::condition_variable end;
    };
    /// How long letting go waits for a refresh under way.
    static constexpr milliseconds longestStop{300};

    std::shared_ptr<Shared> shared;
    pid_t holder = ::getpid();
    std::jthread refresher;

    void start() {
        refresher = std::jthread([shared = shared](const std::stop_token& stop) { refresh(stop, *shared); });
    }

    /// Touches the file while it is this process's, until asked to stop. A touch that fails, as some do on a full
    /// disk or one that is gone for a moment, is tried again at the next turn; the file then looks older meanwhile.
    static void refresh(const std::stop_token& stop, Shared& shared) {
        std::unique_lock held(shared.mutex);
        while (!shared.wake.wait_for(held, stop, shared.refresh, [&] { return stop.stop_requested(); })) {
            held.unlock();
            const bool kept = touch(shared);
            held.lock();
            if (!kept) break;
        }
        shared.ended = true;
        shared.end.notify_all();
    }

    /// Answers whether the file is still this process's.
    static bool touch(const Shared& shared) {
        const int descriptor = ::open(shared.file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (descriptor < 0) return errno != ENOENT && errno != ELOOP;
        const bool ours = isOurs(descriptor, shared);
        if (ours) std::ignore = ::futimens(descriptor, nullptr);
        ::close(descriptor);
        return ours;
    }

    static bool isOurs(int descriptor, const Shared& shared) {
        struct stat status{};
        std::array<char, longestRecord> bytes{};
        const ssize_t length = ::pread(descriptor, bytes.data(), bytes.size(), 0);
        return ::fstat(descriptor, &status) == 0 && status.st_dev == shared.device && status.st_ino == shared.inode &&
               length >= 0 && std::string_view(bytes.data(), static_cast<size_t>(length)) == shared.line + "\n";
    }

    /// Stops the refresh, and removes the file if it is still this process's.
    ~Held() {
        if (refresher.joinable()) {
            refresher.request_stop();
            std::unique_lock held(shared->mutex);
            const bool ended = shared->end.wait_for(held, longestStop, [&] { return shared->ended; });
            held.unlock();
            if (!ended) {
                refresher.detach();
                ThreadsLeftBehind::note();
            }
        }
        const int descriptor = ::open(shared->file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (descriptor < 0) return;
        if (isOurs(descriptor, *shared)) ::unlink(shared->file.c_str());
        ::close(descriptor);
    }
};

std::pair<LockReply, OwnerFile> OwnerFile::take(const fs::path& folder, const Timing& timing) {
    const fs::path file = folder / name;
    const std::string line = LockOwner::self().text();
    bool watched = false;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (const int descriptor = makeNew(file); descriptor >= 0) {
            const bool written = writeLine(descriptor, line + "\n");
            struct stat own{};
            const bool kept = isStillNamed(descriptor, file, own);
            ::close(descriptor);
            if (!written) {
                if (kept) ::unlink(file.c_str());
                return {LockReply::Refused, OwnerFile()};
            }
            if (!kept) continue;
            auto held = std::make_unique<Held>();
            held->shared = std::make_shared<Held::Shared>();
            held->shared->file = file;
            held->shared->line = line;
            held->shared->device = own.st_dev;
            held->shared->inode = own.st_ino;
            held->shared->refresh = timing.refresh;
            OwnerFile owner(std::move(held));
            owner.held_->start();  // and a thread that cannot be had takes the file away with the owner
            return {LockReply::Granted, std::move(owner)};
        }
        if (errno != EEXIST) return {LockReply::Refused, OwnerFile()};

        struct stat status{};
        if (::lstat(file.c_str(), &status) != 0) continue;  // removed meanwhile
        // A folder or a link there is nobody's hold, but nothing of ours may take it away.
        if (!S_ISREG(status.st_mode)) return {LockReply::Refused, OwnerFile()};
        const auto record = look(file);
        if (!record) continue;
        const auto owner = record->text ? LockOwner::parse(*record->text) : std::nullopt;
        if (owner && owner->canBeAskedHere()) {
            if (owner->isAlive()) return {LockReply::Busy, OwnerFile()};
        } else {
            // Whatever the file says, from here only a change tells a holder at work from one that is gone.
            if (!std::exchange(watched, true) && timing.watching) timing.watching();
            const Seen seen = watch(file, *record,
                                    {.changeSeen = timing.changeSeen,
                                     .stale = timing.stale,
                                     .look = timing.look,
                                     .ageOnDisk = ageOnDisk(*record, timing.clockFile)});
            if (seen == Seen::Changed) return {LockReply::Busy, OwnerFile()};
            if (seen == Seen::Gone) continue;
        }
        breakStale(file, *record, timing.clockFile);
    }
    return {LockReply::Busy, OwnerFile()};
}

OwnerFile::OwnerFile() = default;
OwnerFile::OwnerFile(std::unique_ptr<Held> held) : held_(std::move(held)) {}
OwnerFile::OwnerFile(OwnerFile&& other) noexcept = default;

OwnerFile& OwnerFile::operator=(OwnerFile&& other) noexcept {
    if (this != &other) {
        release();
        held_ = std::move(other.held_);
    }
    return *this;
}

OwnerFile::~OwnerFile() {
    release();
}

void OwnerFile::release() {
    if (!held_) return;
    // A child of this process shares this object, but neither its thread nor its hold: it leaves both alone.
    if (held_->holder != ::getpid()) {
        std::ignore = held_.release();
        return;
    }
    held_.reset();
}

}  // namespace tw::inline runtime
