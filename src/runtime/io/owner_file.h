#pragma once

#include <cstdint>
#include <filesystem>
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

    /// The calling process.
    static LockOwner self();
    /// One line, as the owner file holds it.
    std::string text() const;
    static std::optional<LockOwner> parse(std::string_view text);
    /// Whether it still runs. One on another machine cannot be asked, and is taken to.
    bool isAlive() const;

    friend bool operator==(const LockOwner&, const LockOwner&) = default;
};

/// The hold that a disk which takes no locks still keeps: a file in the folder, made with exclusive creation, that
/// names its process. It goes when this does, unless another process has taken it in the meantime; once the process
/// that it names is gone, another may remove it and make its own.
class OwnerFile {
public:
    static constexpr std::string_view name = ".owner";
    /// A file of the owner's being written is not taken for a stale one before this many seconds.
    static constexpr int64_t writingSeconds = 10;

    /// Granted with the file made; Busy where a live process holds it; Refused where no such file can be made.
    static std::pair<LockReply, OwnerFile> take(const std::filesystem::path& folder);

    OwnerFile() = default;
    OwnerFile(OwnerFile&& other) noexcept : file_(std::exchange(other.file_, {})) {}
    OwnerFile& operator=(OwnerFile&& other) noexcept;
    ~OwnerFile();

private:
    explicit OwnerFile(std::filesystem::path file) : file_(std::move(file)) {}
    void release();

    std::filesystem::path file_;  ///< empty when nothing is held
};

}  // namespace tw::inline runtime
