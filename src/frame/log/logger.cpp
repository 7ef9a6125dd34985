#include "frame/log/logger.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "runtime/base/console.h"

namespace tw::inline frame {

void Logger::dump(std::string_view message, const Json& value, std::source_location where) const {
    constexpr int indent = 2;
    if (!debugMode_) return;
    write("DUMP", std::string(message) + value.dump(indent, ' ', false, Json::error_handler_t::replace), where);
}

void Logger::write(std::string_view flag, std::string_view message, std::source_location where) const {
    std::string tags = fmt::format("[{}]", flag);
    if (!name_.empty()) tags += fmt::format("[{}]", name_);
    if (showPath_) tags += fmt::format("[{}]", std::filesystem::path(where.file_name()).filename().string());
    printLine("{}{}", tags, message);
}

}  // namespace tw::inline frame
