/*
 * Turns text into JSON values and back, and reads typed answers out of them. Text is screened for
 * depth and zero bytes before the parser sees it, and a refusal at either stage comes back as a
 * failed `Result`. The readers by key look the member up with `memberAt` and hand it to the
 * matching reader of a single value, so a missing key, a null and a wrong type all end as absent,
 * or as an empty list in `listAt`.
 */
#include "runtime/io/json.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "runtime/io/files.h"

namespace tw::inline runtime {

namespace {

/// Up to here a double holds every whole number.
constexpr double largestExactWhole = 0x1p53;

// Counts open brackets in the raw text, without recursion and before any value is built. With a
// limit of 64, the 64th open bracket passes and the 65th is refused. Whether brackets match is
// left to the parser.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the escaped byte, so that in "a\"[" the inner quote does not end the string
            // and the bracket is not counted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > maxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Turns 3.0 into the integer 3 at any depth, and leaves 2.5 alone. NaN fails the first comparison
// and infinity the second, so neither reaches the cast.
void dropEmptyFractions(Json& value) {
    if (value.is_structured()) {
        for (Json& item : value) dropEmptyFractions(item);
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        if (number == std::trunc(number) && std::abs(number) <= largestExactWhole) value = static_cast<int64_t>(number);
    }
}

template <typename T>
std::optional<T> readAt(const Json& record, std::string_view key, std::optional<T> (*read)(const Json&)) {
    const Json* member = memberAt(record, key);
    return member ? read(*member) : std::nullopt;
}

}  // namespace

Result<Json> parseJson(std::string_view text) {
    if (nestsTooDeep(text)) return failure("JSON nested deeper than {}", maxJsonDepth);
    // The parser would take a zero byte for the end of the text.
    if (text.find('\0') != std::string_view::npos) return failure("not JSON: it holds a zero byte");
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        return failure("not JSON: {}", error.what());
    }
}

Result<Json> readJson(const Files& files, const FilePath& file) {
    return readParsed(files, file, parseJson);
}

// Works on a copy, as the caller's value is const. The `replace` handler keeps `dump` from
// throwing on bytes that are not UTF-8.
std::string encodeJson(const Json& value) {
    Json tidied = value;
    dropEmptyFractions(tidied);
    return tidied.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<double> asNumber(const Json& value) {
    if (!value.is_number() || !std::isfinite(value.get<double>())) return std::nullopt;
    return value.get<double>();
}

// The range is checked before the cast, because converting a double that does not fit an `int` is
// undefined.
std::optional<int> asInteger(const Json& value) {
    const auto number = asNumber(value);
    if (!number || *number != std::trunc(*number) || std::abs(*number) > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::optional<std::string> asText(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::optional<bool> asBool(const Json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<std::vector<const Json*>> asList(const Json& value) {
    if (!value.is_array() && !(value.is_object() && value.empty())) return std::nullopt;
    std::vector<const Json*> items;
    items.reserve(value.size());
    for (const Json& item : value) items.push_back(&item);
    return items;
}

// The result refers to keys and values inside `record` and copies neither, so it must not outlive
// it.
std::vector<JsonMember> membersOf(const Json& record) {
    std::vector<JsonMember> members;
    if (!record.is_object()) return members;
    for (const auto& [key, value] : record.get_ref<const Json::object_t&>()) members.push_back({key, value});
    return members;
}

bool isRecord(const Json& value) {
    return value.is_object();
}

// `find` answers `end()` for anything but an object, so no check of the type is needed first.
const Json* memberAt(const Json& record, std::string_view key) {
    const auto found = record.find(key);
    return found == record.end() || found->is_null() ? nullptr : &*found;
}

std::optional<double> numberAt(const Json& record, std::string_view key) {
    return readAt(record, key, asNumber);
}

std::optional<int> integerAt(const Json& record, std::string_view key) {
    return readAt(record, key, asInteger);
}

std::optional<std::string> textAt(const Json& record, std::string_view key) {
    return readAt(record, key, asText);
}

std::optional<bool> boolAt(const Json& record, std::string_view key) {
    return readAt(record, key, asBool);
}

std::vector<const Json*> listAt(const Json& record, std::string_view key) {
    return readAt(record, key, asList).value_or(std::vector<const Json*>());
}

// One item that is no number discards the whole list: [1, "a"] is absent, while [] gives an empty
// vector.
std::optional<std::vector<double>> numbersAt(const Json& record, std::string_view key) {
    const auto items = readAt(record, key, asList);
    if (!items) return std::nullopt;
    std::vector<double> numbers;
    for (const Json* item : *items) {
        const auto number = asNumber(*item);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace tw::inline runtime
