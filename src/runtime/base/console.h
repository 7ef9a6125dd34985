#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace tw::inline runtime {

/// Writes one line to standard error, which is the console: standard output belongs to the tools.
void writeConsoleLine(std::string_view line);

template <typename... Args>
void printLine(fmt::format_string<Args...> line, Args&&... args) {
    writeConsoleLine(fmt::format(line, std::forward<Args>(args)...));
}

}  // namespace tw::inline runtime
