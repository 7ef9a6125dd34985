/*
 * Packs and unpacks zip archives in memory with libzip; `compressFiles` and `extractFiles` add the
 * disk through `Files`. Packing adds each member to an archive over an empty buffer, closes it so
 * that libzip writes the buffer, and then reads the buffer back. Unpacking checks each entry's
 * name, kind and size before reading its content, and one bad entry fails the whole archive.
 * `Source`, `Zip` and `OpenMember` free what they hold on every early return, so ownership must be
 * released by hand wherever libzip takes it over.
 */
#include "runtime/io/archive.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <sys/stat.h>
#include <zip.h>

namespace tw::inline runtime {

namespace {

using Source = std::unique_ptr<zip_source_t, decltype([](zip_source_t* source) { zip_source_free(source); })>;
using Zip = std::unique_ptr<zip_t, decltype([](zip_t* zip) { zip_discard(zip); })>;
using OpenMember = std::unique_ptr<zip_file_t, decltype([](zip_file_t* file) { zip_fclose(file); })>;

/// 1 January 1980, the first day that a zip file can name.
constexpr zip_uint16_t fixedDate = 1 << 5 | 1;

// Nothing is copied and libzip does not free the bytes, so they must outlive the source and any
// archive opened over it.
Source sourceOver(std::string_view bytes) {
    return Source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
}

Result<Zip> open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Zip zip(zip_open_from_source(source.get(), flags, &error));
    // The text may belong to `error`, so the message is built before `zip_error_fini`, even when
    // the opening succeeded.
    const Failure problem = failure("not an archive: {}", zip_error_strerror(&error));
    zip_error_fini(&error);
    if (!zip) return problem;
    // A successful opening takes over the caller's reference. Without a second one, the `Source`
    // and the archive would both free the same reference.
    zip_source_keep(source.get());  // the archive now shares it
    return zip;
}

Status add(zip_t* zip, const ArchiveMember& member) {
    if (!isSafeRelativePath(member.name)) return failure("cannot pack the name \"{}\"", member.name);
    Source content = sourceOver(member.bytes);
    const zip_int64_t index = zip_file_add(zip, member.name.c_str(), content.get(), ZIP_FL_ENC_GUESS);
    if (index < 0) return failure("cannot pack \"{}\": {}", member.name, zip_strerror(zip));
    // The archive owns the source only once the add has succeeded; on the failure above, `content`
    // still frees it.
    std::ignore = content.release();
    // Without a fixed stamp, the same members packed later would give other bytes.
    zip_file_set_dostime(zip, index, 0, fixedDate, 0);
    return {};
}

Result<std::string> contentOf(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0) return failure("cannot pack an archive");
    std::string bytes(stat.size, '\0');
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (count != std::ssize(bytes)) return failure("cannot pack an archive");
    return bytes;
}

/// A link, a device or the like.
bool isSpecial(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip, index, 0, &system, &attributes);
    // The upper 16 bits hold the Unix file mode. An archive that records none gives 0, which
    // passes as ordinary.
    const auto type = attributes >> 16 & S_IFMT;
    return type != 0 && type != S_IFREG && type != S_IFDIR;
}

Result<std::string> readMember(zip_t* zip, const zip_stat_t& stat) {
    // One byte more than declared shows a size that lies, and makes the reader reach the checksum.
    std::string bytes(stat.size + 1, '\0');
    const OpenMember file(zip_fopen_index(zip, stat.index, 0));
    // For a declared size of 5 the buffer holds 6: the first read must give exactly 5, and the
    // second must give 0 for a proper end, not a negative number for an error.
    const bool whole = file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) - 1 &&
                       zip_fread(file.get(), &bytes.back(), 1) == 0;
    if (!whole) return failure("the archive's member \"{}\" is broken", stat.name);
    bytes.pop_back();
    return bytes;
}

Result<std::vector<ArchiveMember>> readMembers(zip_t* zip, const ArchiveLimits& limits) {
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip, 0));
    if (count > limits.members) return failure("an archive of more than {} members", limits.members);

    std::vector<ArchiveMember> members;
    uint64_t room = limits.totalBytes;
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(zip, index, 0, &stat) != 0) return failure("a broken archive: {}", zip_strerror(zip));
        const std::string_view name = stat.name;
        const bool isFolder = name.ends_with('/');
        // A folder's closing slash is cut before the check, which would refuse the empty piece
        // after it: "data/" is tested as "data". With `plainNamesOnly` the slash stays, so a
        // folder entry is refused as well.
        const bool safe =
            limits.plainNamesOnly ? isPlainName(name) : isSafeRelativePath(name.substr(0, name.size() - isFolder));
        const bool repeated = std::ranges::find(members, name, &ArchiveMember::name) != members.end();
        if (!safe || repeated || isSpecial(zip, index)) return failure("the archive's member {:?} is refused", name);
        if (isFolder) continue;
        // Compared with what is left, so no sum can overflow, and before memory is taken: with a
        // limit of 100, a first member of 60 leaves 40, and one of 41 is refused.
        if (stat.size > room) return failure("an archive of more than {} bytes", limits.totalBytes);
        room -= stat.size;

        auto bytes = readMember(zip, stat);
        if (!bytes) return bytes.error();
        members.push_back({std::string(name), std::move(*bytes)});
    }
    return members;
}

}  // namespace

Result<std::string> packZip(const std::vector<ArchiveMember>& members) {
    if (members.empty()) return failure("nothing to pack");
    const Source packed = sourceOver({});
    auto zip = open(packed, ZIP_TRUNCATE);
    if (!zip) return zip.error();
    for (const ArchiveMember& member : members) {
        if (const Status added = add(zip->get(), member); !added) return added.error();
    }
    // A failed close frees nothing, so the archive can still be asked for its error, and `zip`
    // discards it.
    if (zip_close(zip->get()) != 0) return failure("cannot pack an archive: {}", zip_strerror(zip->get()));
    std::ignore = zip->release();  // closing freed it
    return contentOf(packed.get());
}

Result<std::vector<ArchiveMember>> unpackZip(std::string_view archive, const ArchiveLimits& limits) {
    if (archive.empty()) return failure("not an archive: it is empty");
    // The temporary source ends with this statement, but the archive keeps its own reference to
    // it.
    const auto zip = open(sourceOver(archive), ZIP_RDONLY);
    if (!zip) return zip.error();
    return readMembers(zip->get(), limits);
}

Status compressFiles(const Files& files, const FilePath& archive, const std::vector<FilePath>& sources) {
    std::vector<ArchiveMember> members;
    for (const FilePath& source : sources) {
        auto bytes = files.read(source);
        if (!bytes) return bytes.error();
        // Sources "a/x.png" and "b/x.png" would both be named "x.png"; libzip refuses the second,
        // and the old archive stays, as nothing has been written yet.
        members.push_back({std::filesystem::path(source.name).filename(), std::move(*bytes)});
    }
    const auto packed = packZip(members);
    return packed ? files.replace(archive, *packed) : packed.error();
}

Result<std::vector<std::string>> extractFiles(const Files& files, const FilePath& archive, const FilePath& folder,
                                              const ArchiveLimits& limits) {
    const auto packed = files.read(archive);
    if (!packed) return packed.error();
    const auto members = unpackZip(*packed, limits);
    if (!members) return members.error();

    std::vector<std::string> names;
    for (const auto& [name, bytes] : *members) {
        const FilePath target = folder / name;
        // Each file is replaced whole, but a failure here leaves the members before it in place.
        if (const Status written = files.replaceMakingFolder(target, bytes); !written) return written.error();
        names.push_back(name);
    }
    return names;
}

}  // namespace tw::inline runtime
