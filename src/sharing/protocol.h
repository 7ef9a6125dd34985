#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "car/storage/saved_cars.h"
#include "runtime/base/result.h"
#include "runtime/io/archive.h"
#include "runtime/net/http_message.h"

// The rules of docs/protocol.md, as plain functions of what the server sent.
namespace tw::sharing {

/// The names of a shared car's files.
namespace sharedFiles {
inline constexpr std::string_view thumb = "thumb.png";
inline constexpr std::string_view document = "data.json";
inline constexpr std::string_view record = "record.json";
inline constexpr std::string_view body = "body.png";
inline constexpr std::string_view custom = "custom.zip";
}  // namespace sharedFiles

/// The name of a free-mode car's folder begins with this.
inline constexpr std::string_view freeModePrefix = "free_";

/// One car of the server's lists.
struct SharedItem {
    /// Of another of the car's files, which lie beside its thumbnail.
    std::string pathOf(std::string_view fileName) const;

    car::ServerId id;
    std::string tb;  ///< the path of its thumbnail; in a parsed list it always `isThumbPath`
    int dn = 0;      ///< how often it was downloaded
};

struct SharedList {
    std::string thumb_url;  ///< the base address of the items' files
    std::vector<SharedItem> items;
};

/// A safe relative path that ends in "thumb.png". It becomes a path in the cache, so nothing else will do.
bool isThumbPath(std::string_view path);

/// Safe for anybody's bytes: a bad item is left out, and anything that is no list has no items.
SharedList parseSharedList(std::string_view body);

constexpr bool isErrorStatus(int status) {
    return status >= 400;
}

/// The result rule. A failure's reason is the text of the tip.
Status judge(const Result<HttpResponse>& answer);
/// The tip's text for an answer that came whole and is of no use.
Failure networkError(std::string_view what);

/// Refuses an empty file, and a ".png" that is damaged or larger than any car's picture.
Status checkSharedFile(std::string_view path, std::string_view bytes);
/// The files of a "custom.zip". One bad picture refuses them all.
Result<std::vector<ArchiveMember>> unpackCustomFiles(std::string_view archive);

/// The first `count` characters of a stranger's UTF-8 text, with blanks for its control bytes.
std::string printableStart(std::string_view text, int count);

/// One value of the report form.
std::string formEncode(std::string_view text);

}  // namespace tw::sharing
