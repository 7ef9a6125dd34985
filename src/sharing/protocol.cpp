/*
 * Turns the server's answers, list texts and file bytes into checked values, or into failures
 * whose reason can be shown to the child. A list is read leniently, so a bad item costs only
 * itself, while an archive is refused whole for one bad picture. The last two functions prepare
 * text for a line on the screen and for a form body. Nothing here keeps state between calls.
 */
#include "sharing/protocol.h"

#include <nlohmann/json.hpp>

#include "runtime/base/text.h"
#include "runtime/render/png_codec.h"

namespace tw::sharing {
namespace {

constexpr std::string_view successCode = "1";
constexpr std::string_view unknownAnswerCode = "999";
/// Pixels. The gallery holds three pages of thumbnails at once.
constexpr int largestPictureSide = 2048;
// 16 << 20 is 16,777,216 bytes, or 16 MiB.
constexpr ArchiveLimits customLimits{.members = 64, .totalBytes = 16 << 20, .plainNamesOnly = true};

std::optional<SharedItem> parseItem(const Json& item) {
    const Json* id = memberAt(item, "id");
    const auto tb = textAt(item, "tb");
    // The id may be a number or a string. The path test is what lets `pathOf` rely on the ending
    // of `tb`; a missing `dn` merely counts as 0.
    if (!id || !(id->is_number() || id->is_string()) || !tb || !isThumbPath(*tb)) return std::nullopt;
    return SharedItem{.id = car::ServerId(*id), .tb = *tb, .dn = integerAt(item, "dn").value_or(0)};
}

/// Static files come without a code, and are known by their type.
std::string resultCode(const HttpResponse& answer) {
    // The header outranks the type: an image that comes with another code than "1" is still a
    // failure.
    if (const auto code = answer.header("x-zivu-code")) return *code;
    const std::string type = answer.header("Content-Type").value_or("");
    for (const std::string_view known : {"image/", "application/zip", "application/json"}) {
        // Searches instead of comparing, because a type may carry parameters, as in
        // "application/json; charset=utf-8".
        if (type.find(known) != std::string::npos) return std::string(successCode);
    }
    return std::string(unknownAnswerCode);
}

}  // namespace

std::string SharedItem::pathOf(std::string_view fileName) const {
    // Cuts at the last "thumb.png": "a/b/thumb.png" and "body.png" give "a/b/body.png". If `tb`
    // lacked that ending, the name would be appended to the whole path.
    return tb.substr(0, tb.rfind(sharedFiles::thumb)).append(fileName);
}

bool isThumbPath(std::string_view path) {
    return isSafeRelativePath(path) && path.ends_with(sharedFiles::thumb);
}

SharedList parseSharedList(std::string_view body) {
    const auto answer = parseJson(body);
    const auto baseUrl = answer ? textAt(*answer, "thumb_url") : std::nullopt;
    if (!baseUrl) return {};

    SharedList list{.thumb_url = *baseUrl};
    for (const Json* each : listAt(*answer, "items")) {
        if (auto item = parseItem(*each)) list.items.push_back(std::move(*item));
    }
    return list;
}

Failure networkError(std::string_view what) {
    return failure("Network Error: {}", what);
}

Status judge(const Result<HttpResponse>& answer) {
    if (!answer) return failure("Network Unavailable: {}", answer.error().reason);
    if (isErrorStatus(answer->status)) return networkError(answer->body);
    // Reached only by an answer that arrived with a status below 400. The code itself becomes the
    // tip's text.
    if (const std::string code = resultCode(*answer); code != successCode) return networkError(code);
    return {};
}

Status checkSharedFile(std::string_view path, std::string_view bytes) {
    if (bytes.empty()) return networkError("empty file");
    if (!path.ends_with(".png")) return {};

    const auto size = measurePng(bytes);
    const bool fits = size && std::max(size->width, size->height) <= largestPictureSide;
    // The order matters: a picture with a side of 2049 fails `fits`, and so is never decoded.
    if (!fits || !verifyPng(bytes) || !decodePng(bytes)) return networkError("bad picture");
    return {};
}

Result<std::vector<ArchiveMember>> unpackCustomFiles(std::string_view archive) {
    auto members = unpackZip(archive, customLimits);
    if (!members) return networkError("bad archive");
    for (const auto& [name, bytes] : *members) {
        if (!name.ends_with(".png")) continue;
        if (const Status usable = checkSharedFile(name, bytes); !usable) return usable.error();
    }
    return members;
}

std::string printableStart(std::string_view text, int count) {
    constexpr int mostFollowers = 3;
    const auto follows = [](char byte) { return (byte & 0xC0) == 0x80; };
    size_t end = 0;
    for (; count > 0 && end < text.size(); --count) {
        // One character is a lead byte and at most three followers, so "é" (C3 A9) counts once.
        // The cap keeps a long run of stray follower bytes from passing as a single character.
        const size_t lead = end++;
        while (end < text.size() && end - lead <= mostFollowers && follows(text[end])) ++end;
    }
    std::string line(text.substr(0, end));
    // The byte is taken as unsigned because a signed one from 0x80 up would be negative, and every
    // accented letter would turn into blanks.
    std::ranges::replace_if(line, [](unsigned char byte) { return byte < ' '; }, ' ');
    return line;
}

std::string formEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (byte == '\n') {
            encoded += "%0D%0A";
        } else if (byte == ' ') {
            encoded += '+';
        } else if (isLetterOrDigit(byte)) {
            encoded += byte;
        } else {
            // "&" becomes "%26" and "=" becomes "%3D", so a value cannot end its own field.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

}  // namespace tw::sharing
