#include "runtime/io/owner_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw::inline runtime {
namespace {

namespace fs = std::filesystem;

/// Far longer than any owner's line.
constexpr size_t longestRecord = 512;
/// A file that keeps being made afresh while it is looked at is somebody's who is at work.
constexpr int attempts = 4;

/// A file's contents and what tells it from another file that later takes its name.
struct Record {
    std::string text;
    dev_t device = 0;
    ino_t inode = 0;
    timespec changed{};

    /// The same contents in the same file, unchanged since.
    bool isSameAs(const Record& other) const {
        return text == other.text && device == other.device && inode == other.inode &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

/// The first line of a small file, and the file it was read from; nothing for what cannot be read, a link or
/// anything but a plain file.
std::optional<Record> readRecord(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return std::nullopt;
    struct stat status{};
    std::array<char, longestRecord> bytes{};
    ssize_t length = -1;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        do {
            length = ::read(descriptor, bytes.data(), bytes.size());
        } while (length < 0 && errno == EINTR);
    }
    ::close(descriptor);
    if (length < 0) return std::nullopt;
    const std::string_view text(bytes.data(), static_cast<size_t>(length));
    return Record{std::string(text.substr(0, text.find('\n'))), status.st_dev, status.st_ino, status.st_mtim};
}

std::optional<std::string> readLine(const fs::path& file) {
    auto record = readRecord(file);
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

bool isFresh(const timespec& changed) {
    return std::time(nullptr) - changed.tv_sec < OwnerFile::writingSeconds;
}

/// Opens a file made for this opening alone; fails where anything stands under the name already.
int makeNew(const fs::path& file) {
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

/// Whether the name still leads to the file that the descriptor has open.
bool isStillNamed(int descriptor, const fs::path& file) {
    struct stat own{};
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

/// Held for the moment it takes to judge a stale file and remove it, so that of many starts at once only one removes
/// it, and none the new file of another that has just taken the name.
class Breaker {
public:
    /// A breaker is held for far less than this; one older was left by a start that was killed in that moment.
    static constexpr int staleSeconds = 10;

    explicit Breaker(const fs::path& file) : path_(file.string() + ".breaking") {
        if (const int descriptor = makeNew(path_); descriptor >= 0) {
            ::close(descriptor);
            held_ = true;
            return;
        }
        struct stat status{};
        if (errno == EEXIST && ::lstat(path_.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            std::time(nullptr) - status.st_mtim.tv_sec >= staleSeconds) {
            ::unlink(path_.c_str());
        }
    }
    ~Breaker() {
        if (held_) ::unlink(path_.c_str());
    }
    Breaker(const Breaker&) = delete;
    Breaker& operator=(const Breaker&) = delete;

    bool held() const { return held_; }

private:
    std::string path_;
    bool held_ = false;
};

/// Removes the file if it is still the stale one that was read. Only a start that holds the breaker removes a file,
/// and a new one can be made only once it is gone, so it cannot change between the look and the removal.
void removeStale(const fs::path& file, const Record& stale) {
    if (const auto now = readRecord(file); now && now->isSameAs(stale)) ::unlink(file.c_str());
}

}  // namespace

LockOwner LockOwner::self() {
    const auto boot = readLine("/proc/sys/kernel/random/boot_id");
    return {.pid = static_cast<int>(::getpid()),
            .host = thisHost(),
            .boot = boot && !boot->empty() ? *boot : "-",
            .started = startOf(::getpid()).value_or(0)};
}

std::string LockOwner::text() const {
    return fmt::format("{} {} {} {}", pid, host, boot, started);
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
    if (words.size() != 4 || words[1].empty() || words[2].empty() || !number(words[0], owner.pid) ||
        !number(words[3], owner.started) || owner.pid <= 0) {
        return std::nullopt;
    }
    owner.host = words[1];
    owner.boot = words[2];
    return owner;
}

bool LockOwner::isAlive() const {
    const LockOwner here = self();
    if (host != here.host) return true;
    if (boot != here.boot) return false;
    if (::kill(pid, 0) != 0 && errno == ESRCH) return false;
    // A process that cannot be looked at, as under another user's name, is taken to be the one named.
    const auto start = startOf(pid);
    return !start || *start == started;
}

std::pair<LockReply, OwnerFile> OwnerFile::take(const fs::path& folder) {
    const fs::path file = folder / name;
    const std::string line = LockOwner::self().text();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (const int descriptor = makeNew(file); descriptor >= 0) {
            const bool written = writeLine(descriptor, line + "\n");
            const bool kept = isStillNamed(descriptor, file);
            ::close(descriptor);
            if (!written) {
                if (kept) ::unlink(file.c_str());
                return {LockReply::Refused, OwnerFile()};
            }
            if (kept) return {LockReply::Granted, OwnerFile(file)};
            continue;
        }
        if (errno != EEXIST) return {LockReply::Refused, OwnerFile()};

        struct stat status{};
        if (::lstat(file.c_str(), &status) != 0) continue;  // removed meanwhile
        // A folder or a link there is nobody's hold, but nothing of ours may take it away.
        if (!S_ISREG(status.st_mode)) return {LockReply::Refused, OwnerFile()};
        const auto record = readRecord(file);
        if (!record) continue;
        const auto owner = LockOwner::parse(record->text);
        if (owner ? owner->isAlive() : isFresh(record->changed)) return {LockReply::Busy, OwnerFile()};
        const Breaker breaker(file);
        if (breaker.held()) {
            removeStale(file, *record);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));  // while another start judges it
        }
    }
    return {LockReply::Busy, OwnerFile()};
}

OwnerFile& OwnerFile::operator=(OwnerFile&& other) noexcept {
    if (this != &other) {
        release();
        file_ = std::exchange(other.file_, {});
    }
    return *this;
}

OwnerFile::~OwnerFile() {
    release();
}

void OwnerFile::release() {
    if (file_.empty()) return;
    // Only while it names this process: another may have taken it for stale meanwhile, and a child of this process,
    // which shares this object, is another process.
    if (const auto line = readLine(file_); line && LockOwner::parse(*line) == LockOwner::self())
        ::unlink(file_.c_str());
    file_.clear();
}

}  // namespace tw::inline runtime
