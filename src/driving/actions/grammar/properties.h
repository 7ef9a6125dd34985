#pragma once

#include <variant>

#include "driving/actions/grammar/action_string.h"
#include "runtime/base/units.h"

namespace tw::driving {

/// The properties that an action does not know. "int#5", "float#0.5" and "bool#false" carry their type.
using Extension = std::map<std::string, std::variant<std::string, double, bool>, std::less<>>;

/// Both included. Of a text, they bound the length in bytes.
struct Limit {
    double min;
    double max;
};

/// Reads the properties of one piece as typed values. Each read is a line of the action's schema: it throws for a
/// value that is out of bounds or no number, and without a fallback also for one that is missing. A fallback is never
/// held to the limit. A value that begins with "$" stands for that variable.
class Properties {
public:
    static constexpr Limit anyLength{0, 10000};

    /// Both must outlive it.
    Properties(const PropertyTexts& given, const PropertyTexts& variables) : given_(given), variables_(variables) {}

    double number(std::string_view name, Limit limit, std::optional<double> fallback = {});
    Milliseconds time(std::string_view name, Limit limit, Milliseconds fallback = 0ms);
    /// A required text may not be empty either.
    std::string text(std::string_view name, Limit limit = anyLength, std::optional<std::string> fallback = {});
    /// Anything but "true" and "false" is the fallback.
    bool flag(std::string_view name, bool fallback = false);

    /// As it was written, and without counting as read.
    std::optional<std::string_view> peek(std::string_view name) const;
    /// All that has not been read, but for "target" and "delay", which every action has.
    Extension extension() const;

private:
    std::optional<std::string_view> read(std::string_view name);
    std::string_view decodeVariable(std::string_view value) const;

    const PropertyTexts& given_;
    const PropertyTexts& variables_;
    std::vector<std::string> read_{"target", "delay"};
};

}  // namespace tw::driving
