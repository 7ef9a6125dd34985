#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/result.h"
#include "runtime/io/files.h"

namespace tw::inline runtime {

struct ArchiveMember {
    std::string name;
    std::string bytes;

    friend bool operator==(const ArchiveMember&, const ArchiveMember&) = default;
};

/// What an archive from a stranger may hold.
struct ArchiveLimits {
    size_t members = 256;
    uint64_t totalBytes = 64 << 20;  ///< unpacked
    bool plainNamesOnly = false;     ///< no member inside a folder
};

/// The bytes of a zip file. The same members always give the same bytes; no members is a failure.
Result<std::string> packZip(const std::vector<ArchiveMember>& members);
/// The files of a zip file, in its order. It is refused whole for a link, a repeated name, a name that is no safe
/// relative path, a wrong checksum or an exceeded limit.
Result<std::vector<ArchiveMember>> unpackZip(std::string_view archive, const ArchiveLimits& limits = {});

/// Packs the sources under their bare file names, and replaces `archive` whole or not at all.
Status compressFiles(const Files& files, const FilePath& archive, const std::vector<FilePath>& sources);
/// Unpacks into a folder, which is made if need be, and answers the names written, relative to it.
/// A refused archive writes nothing.
Result<std::vector<std::string>> extractFiles(const Files& files, const FilePath& archive, const FilePath& folder,
                                              const ArchiveLimits& limits = {});

}  // namespace tw::inline runtime
