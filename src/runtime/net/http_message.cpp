/*
 * Compares header names without regard to letter case, looks up headers of an answer and encodes
 * text for use in an address.
 */
#include "runtime/net/http_message.h"

#include <algorithm>

#include <fmt/core.h>

#include "runtime/base/text.h"

namespace tw::inline runtime {

namespace {

bool isUnreserved(char c) {
    return isLetterOrDigit(c) || std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

bool CaselessLess::operator()(std::string_view a, std::string_view b) const {
    // Neither "Content-Type" nor "content-type" is less than the other, so a map takes them for
    // one key.
    return std::ranges::lexicographical_compare(a, b, {}, lowerCaseAscii, lowerCaseAscii);
}

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // "a/b c" becomes "a%2Fb%20c", so a whole address must not be passed. Without the cast, a
        // byte above 0x7F would be negative where `char` is signed.
        encoded += isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace tw::inline runtime
