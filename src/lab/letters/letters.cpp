#include "lab/letters/letters.h"

#include <algorithm>

namespace tw::lab {
namespace {

/// How many bytes a character takes that begins with `lead`; 0 for a byte that begins none.
size_t lengthOf(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::vector<std::string> splitCharacters(std::string_view utf8) {
    std::vector<std::string> characters;
    for (size_t at = 0; at < utf8.size();) {
        size_t length = lengthOf(utf8[at]);
        const bool isWhole = length > 0 && at + length <= utf8.size() &&
                             std::all_of(utf8.begin() + at + 1, utf8.begin() + at + length, isContinuation);
        if (!isWhole) length = 1;
        characters.emplace_back(utf8.substr(at, length));
        at += length;
    }
    return characters;
}

}  // namespace tw::lab
