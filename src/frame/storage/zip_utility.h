#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/time/timer_manager.h"
#include "runtime/io/archive.h"

namespace tw::inline frame {

/// Packs and unpacks archives on the next step, and then calls exactly one of the two callbacks.
/// Destroying it drops the work that has not been done.
class ZipUtility {
public:
    struct CompressOptions {
        FilePath zipFile;
        std::vector<FilePath> srcFiles;  ///< stored under their bare names
    };

    struct UncompressOptions {
        FilePath zipFile;
        FilePath dstFolder;
        ArchiveLimits limits;
    };

    /// Gets the names of the unpacked files, relative to `dstFolder`.
    using OnUnpacked = std::function<void(const std::vector<std::string>&)>;

    explicit ZipUtility(App& app) : app_(app), timerMgr_(app) {}

    void compress(CompressOptions options, Callback onComplete, Callback onBlock = {});
    /// An archive with a link, a name that leaves the folder, or too much in it fails and writes nothing.
    void uncompress(UncompressOptions options, OnUnpacked onComplete, Callback onBlock = {});

private:
    App& app_;
    TimerManager timerMgr_;
};

/// What the sharing server checks an upload by: the MD5 of the agreed prefix and the file's bytes.
Result<std::string> calculateMD5(const App& app, const FilePath& file);

}  // namespace tw::inline frame
