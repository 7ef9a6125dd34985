#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tw::inline runtime {

/// What a disk answered when asked for an exclusive lock.
enum class LockReply { Granted, Busy, Refused };

/// A process as it names itself in an owner file: enough to tell, on its own machine, whether it still runs.
struct LockOwner {
    int pid = 0;
    std::string host;
    /// Tells one start of the machine from another.
    std::string boot;
    /// When the process started, in clock ticks since the machine did: a pid used again is not the old process.
    uint64_t started = 0;
    /// The space of process ids that `pid` belongs to, or "-" where the process could not tell its own.
    std::string pidSpace;

    /// The calling process.
    static LockOwner self();
    /// One line, as the owner file holds it.
    std::string text() const;
    static std::optional<LockOwner> parse(std::string_view text);
    /// Whether this process can tell by itself if that one still runs: one of this machine, of its present start
    /// and of its space of process ids. A pid of another space, or of another machine of the same name, may well
    /// be that of a live process here that has nothing to do with it.
    bool canBeAskedHere() const;
    /// Whether it still runs; only for one that `canBeAskedHere`.
    bool isAlive() const;

    friend bool operator==(const LockOwner&, const LockOwner&) = default;
};

/// The hold that a disk which takes no locks still keeps: a file in the folder, made with exclusive creation, that
/// names its process. Its holder touches it every `Timing::refresh`, from a thread of its own, and removes it at its
/// end, unless another process has taken it in the meantime.
///
/// A start that finds the file judges it by the process that it names where it can ask that process's machine (see
/// `LockOwner::canBeAskedHere`), and otherwise by whether it changes, as this machine sees it: another machine's
/// clock is never read against ours. A file that changes while it is watched is held. One that does not is stale
/// once it has stood unchanged for `Timing::stale` while watched, or, sooner, once it has stood so for
/// `Timing::changeSeen` and the disk itself dates its last change `stale` back: the disk stamps a file of ours for
/// the present (see `Timing::clockFile`), so that no clock of a machine is compared with another's. A file that its
/// holder refreshes is seen to change well within `changeSeen`, whatever its dates say; one dated in the future, or
/// that cannot be read, lapses after `stale` all the same.
class OwnerFile {
public:
    static constexpr std::string_view name = ".owner";

    struct Timing {
        /// How often the holder touches its file.
        std::chrono::milliseconds refresh{2000};
        /// Longer than any pause of a holder's refresh that is not its end, and so a change is seen within it.
        std::chrono::milliseconds changeSeen{10000};
        /// A file that changes in none of this is stale.
        std::chrono::milliseconds stale{60000};
        /// How often a watched file is looked at.
        std::chrono::milliseconds look{250};
        /// A file of the folder that the start may touch, and so learn what the disk dates a change made now. Where
        /// there is none, only a file watched for all of `stale` is stale.
        std::filesystem::path clockFile;
        /// Called once, where the start goes on to watch a file.
        std::function<void()> watching;
    };

    /// Granted with the file made; Busy where another process holds it; Refused where no such file can be made.
    static std::pair<LockReply, OwnerFile> take(const std::filesystem::path& folder, const Timing& timing);

    OwnerFile();
    OwnerFile(OwnerFile&& other) noexcept;
    OwnerFile& operator=(OwnerFile&& other) noexcept;
    ~OwnerFile();

private:
    struct Held;
    explicit OwnerFile(std::unique_ptr<Held> held);
    void release();

    std::unique_ptr<Held> held_;  ///< none when nothing is held
};

}  // namespace tw::inline runtime
