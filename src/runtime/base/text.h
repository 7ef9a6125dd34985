#pragma once

#include <algorithm>
#include <string_view>

namespace tw::inline runtime {

/// Without the blanks, tabs and line breaks at either end.
constexpr std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// An ASCII letter or digit, whatever the locale.
constexpr bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// An ASCII capital becomes its small letter; every other byte stays as it is, whatever the locale.
constexpr char lowerCaseAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace tw::inline runtime
