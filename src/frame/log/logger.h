#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

#include "runtime/io/json.h"

namespace tw::inline frame {

/// A format string that knows where it was written.
template <typename... Args>
struct LogFormat {
    consteval LogFormat(const char* text, std::source_location where = std::source_location::current())
        : text(text), where(where) {}

    fmt::format_string<Args...> text;
    std::source_location where;
};

/// Writes console lines of the form "[FLAG][name][source]message".
class Logger {
public:
    struct Options {
        std::string name;
        bool debugMode = true;
    };

    template <typename... Args>
    using Format = LogFormat<std::type_identity_t<const Args&>...>;

    explicit Logger(Options options) : name_(std::move(options.name)), debugMode_(options.debugMode) {}

    template <typename... Args>
    void info(Format<Args...> format, const Args&... args) const {
        write("INFO", fmt::format(format.text, args...), format.where);
    }

    template <typename... Args>
    void error(Format<Args...> format, const Args&... args) const {
        write("ERROR", fmt::format(format.text, args...), format.where);
    }

    /// Formats nothing while debug mode is off.
    template <typename... Args>
    void debug(Format<Args...> format, const Args&... args) const {
        if (debugMode_) write("DEBUG", fmt::format(format.text, args...), format.where);
    }

    /// In debug mode, the message and then the value over several lines.
    void dump(std::string_view message, const Json& value,
              std::source_location where = std::source_location::current()) const;

    bool getDebugMode() const { return debugMode_; }
    void setDebugMode(bool on) { debugMode_ = on; }
    void setShowPath(bool on) { showPath_ = on; }

private:
    void write(std::string_view flag, std::string_view message, std::source_location where) const;

    std::string name_;
    bool debugMode_;
    bool showPath_ = false;
};

}  // namespace tw::inline frame
