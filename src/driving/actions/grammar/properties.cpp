/*
 * Turns the texts of one piece into checked values and reports a bad one by throwing. The typed
 * readers go through read, which notes the name and replaces a "$" variable before anything is
 * parsed or measured. What was never noted ends up in extension, so an action must read its own
 * properties before it asks for that.
 */
#include "driving/actions/grammar/properties.h"

#include <algorithm>

#include "frame/text/strings.h"
#include "runtime/base/error.h"

namespace tw::driving {
namespace {

/// Level objects have no id to show; the parser adds which one it was.
constexpr std::string_view ofTarget = ", target=nil";

template <typename Value>
void checkLimit(std::string_view name, std::string_view measure, double size, Limit limit, const Value& value) {
    require(size <= limit.max, "property {} max {} is {}, and now is{}{}", name, measure, limit.max, value, ofTarget);
    require(size >= limit.min, "property {} min {} is {}, and now is{}{}", name, measure, limit.min, value, ofTarget);
}

void checkPresent(bool present, std::string_view name) {
    require(present, "property {} is required{}", name, ofTarget);
}

struct TypedText {
    std::string type;
    std::string value;
};

/// The first two words that a single "#" joins.
std::optional<TypedText> asTyped(std::string_view text) {
    // "int#5" gives the type "int" and the value "5"; plain text without a "#" has no pair and
    // counts as untyped.
    const std::vector<std::string> words = split(text, "#");
    const auto pair =
        std::ranges::adjacent_find(words, [](const auto& a, const auto& b) { return !a.empty() && !b.empty(); });
    if (pair == words.end()) return std::nullopt;
    return TypedText{pair[0], pair[1]};
}

}  // namespace

double Properties::number(std::string_view name, Limit limit, std::optional<double> fallback) {
    const auto given = read(name);
    checkPresent(given || fallback, name);
    if (!given) return *fallback;

    const auto value = parseDecimal(*given);
    require(value, "property {} must be a number, and now is {}{}", name, *given, ofTarget);
    checkLimit(name, "value", *value, limit, *value);
    return *value;
}

Milliseconds Properties::time(std::string_view name, Limit limit, Milliseconds fallback) {
    // The limit is in milliseconds as well, since the bare number is what gets checked.
    return Milliseconds(number(name, limit, fallback.count()));
}

std::string Properties::text(std::string_view name, Limit limit, std::optional<std::string> fallback) {
    const auto given = read(name);
    if (given) checkLimit(name, "len", static_cast<double>(given->size()), limit, *given);
    // An empty text passes when there is a fallback, and is then returned as it is: the fallback
    // replaces a missing text, not an empty one.
    checkPresent(fallback || (given && !given->empty()), name);
    return given ? std::string(*given) : *fallback;
}

bool Properties::flag(std::string_view name, bool fallback) {
    const auto given = read(name);
    // With a fallback of true, "yes" and a missing value both give true and only "false" gives
    // false. With a fallback of false, only "true" gives true.
    return given == "true" || (fallback && given != "false");
}

std::optional<std::string_view> Properties::peek(std::string_view name) const {
    const auto found = given_.find(name);
    if (found == given_.end()) return std::nullopt;
    return found->second;
}

Extension Properties::extension() const {
    Extension extension;
    for (const auto& [name, text] : given_) {
        if (std::ranges::count(read_, name) > 0) continue;
        const auto typed = asTyped(text);
        if (!typed) {
            // The type is looked for in the text as written, so a variable's value is kept as a
            // string whatever it holds.
            extension[name] = std::string(decodeVariable(text));
        } else if (typed->type == "int" || typed->type == "float") {
            // A typed number that does not parse is left out rather than reported.
            if (const auto value = parseDecimal(typed->value)) extension[name] = *value;
        } else if (typed->type == "bool") {
            extension[name] = typed->value != "false";
        } else {
            // Any other type word is dropped and its value kept as text: "kind#big" becomes "big".
            extension[name] = typed->value;
        }
    }
    return extension;
}

std::optional<std::string_view> Properties::read(std::string_view name) {
    // Noted before the lookup, so that a known property never shows up in the extension.
    read_.emplace_back(name);
    const auto given = peek(name);
    if (!given) return std::nullopt;
    return decodeVariable(*given);
}

std::string_view Properties::decodeVariable(std::string_view value) const {
    if (!value.starts_with('$')) return value;
    const auto found = variables_.find(value.substr(1));
    require(found != variables_.end(), "variable {} is not set", value);
    // The variable's text is returned without another lookup, even if it begins with "$" itself.
    return found->second;
}

}  // namespace tw::driving
