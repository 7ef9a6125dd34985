#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace tw::inline runtime {

/// The text with every control character and every byte that is not part of valid UTF-8 written as "\xNN", so that
/// what a damaged file holds can neither break a line of the console nor steer the terminal.
std::string printable(std::string_view text);

/// Writes one line to standard error, which is the console: standard output belongs to the tools. The line is made
/// printable first.
void writeConsoleLine(std::string_view line);

template <typename... Args>
void printLine(fmt::format_string<Args...> line, Args&&... args) {
    writeConsoleLine(fmt::format(line, std::forward<Args>(args)...));
}

}  // namespace tw::inline runtime
