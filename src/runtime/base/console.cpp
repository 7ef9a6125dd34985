#include "runtime/base/console.h"

#include <cstdint>
#include <cstdio>

namespace tw::inline runtime {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

/// The length of the valid UTF-8 sequence of a printable character at the start of `text`, or 0. Overlong forms,
/// surrogates, code points past U+10FFFF and the control characters of both ranges are not printable.
size_t printableLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return lead >= ' ' && lead != 0x7f ? 1 : 0;

    const size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length == 0 || text.size() < length) return 0;
    uint32_t point = lead & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte)) return 0;
        point = point << 6 | (byte & 0x3f);
    }
    constexpr uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = point >= smallest[length] && point <= 0x10ffff && (point < 0xd800 || point > 0xdfff);
    return valid && (point < 0x80 || point > 0x9f) ? length : 0;
}

}  // namespace

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        if (const size_t length = printableLength(text); length > 0) {
            shown.append(text.substr(0, length));
            text.remove_prefix(length);
        } else {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
        }
    }
    return shown;
}

void writeConsoleLine(std::string_view line) {
    const std::string shown = printable(line);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(shown.size()), shown.data());
}

}  // namespace tw::inline runtime
