#include "frame/log/logger.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "runtime/base/console.h"

namespace tw::inline frame {

void Logger::dump(std::string_view message, const Json& value, std::source_location where) const {
    constexpr int indent = 2;
    if (!debugMode_) return;
    const std::string text = std::string(message) + value.dump(indent, ' ', false, Json::error_handler_t::replace);
    // The console takes one line at a time.
    const std::string_view whole(text);
    const size_t firstBreak = std::min(whole.find('\n'), whole.size());
    write("DUMP", whole.substr(0, firstBreak), where);
    for (size_t start = firstBreak + 1; start < whole.size();) {
        const size_t end = std::min(whole.find('\n', start), whole.size());
        writeConsoleLine(whole.substr(start, end - start));
        start = end + 1;
    }
}

void Logger::write(std::string_view flag, std::string_view message, std::source_location where) const {
    std::string tags = fmt::format("[{}]", flag);
    if (!name_.empty()) tags += fmt::format("[{}]", name_);
    if (showPath_) tags += fmt::format("[{}]", std::filesystem::path(where.file_name()).filename().string());
    printLine("{}{}", tags, message);
}

}  // namespace tw::inline frame
