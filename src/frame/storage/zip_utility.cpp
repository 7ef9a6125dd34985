/*
 * Puts packing and unpacking off to a zero-delay timer and reports the outcome through a callback,
 * with failures logged; it also computes a prefixed MD5 of a file. The work holds the app by
 * reference, so the app must outlive it.
 */
#include "frame/storage/zip_utility.h"

#include <fmt/format.h>

#include "frame/app.h"
#include "runtime/io/digest.h"

namespace tw::inline frame {

void ZipUtility::compress(CompressOptions options, Callback onComplete, Callback onBlock) {
    // The options and callbacks are copied in, since this call has returned by the time the timer
    // fires.
    timerMgr_.setTimeout(0ms, [&app = app_, options, onComplete, onBlock] {
        const Status packed = compressFiles(app.engine.files, options.zipFile, options.srcFiles);
        if (!packed) app.log.error("Zip error: {}", packed.error().reason);
        // Either callback may be empty; a failure is logged all the same.
        if (const Callback& report = packed ? onComplete : onBlock) report();
    });
}

void ZipUtility::uncompress(UncompressOptions options, OnUnpacked onComplete, Callback onBlock) {
    timerMgr_.setTimeout(0ms, [&app = app_, options, onComplete, onBlock] {
        const auto names = extractFiles(app.engine.files, options.zipFile, options.dstFolder, options.limits);
        if (!names) {
            app.log.error("Unzip error: {}", names.error().reason);
            if (onBlock) onBlock();
            return;
        }
        app.log.debug("unpacked {}", fmt::to_string(fmt::join(*names, ", ")));
        if (onComplete) onComplete(*names);
    });
}

Result<std::string> calculateMD5(const App& app, const FilePath& file) {
    const auto bytes = app.engine.files.read(file);
    if (bytes) return md5Hex(app.config.network.digestPrefix + *bytes);
    // The file is looked up only to word the message; the caller gets the error of the read.
    printLine("{}", app.engine.files.isFile(file) ? "Error: read error!" : "Error: file does not exist");
    return bytes.error();
}

}  // namespace tw::inline frame
