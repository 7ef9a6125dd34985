#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runtime/base/result.h"

namespace tw::inline runtime {

class Files;
struct FilePath;

/// Only a file that makes or holds a value needs <nlohmann/json.hpp>; the readers below work without it.
using Json = nlohmann::json;

/// Lists and records nested deeper than this are refused, so that walking a value cannot exhaust the stack.
inline constexpr int maxJsonDepth = 64;

Result<Json> parseJson(std::string_view text);
Result<Json> readJson(const Files& files, const FilePath& file);

/// Compact text. Whole numbers have no fraction, numbers that are not finite become null, and bytes that are not
/// UTF-8 become U+FFFD.
std::string encodeJson(const Json& value);

// Each reader answers "absent" for a value of another type.

/// Always finite.
std::optional<double> asNumber(const Json& value);
/// A whole number that fits an `int`, written as 3 or as 3.0.
std::optional<int> asInteger(const Json& value);
std::optional<std::string> asText(const Json& value);
std::optional<bool> asBool(const Json& value);
/// The items of a list, which live as long as it does. An empty record counts as an empty list.
std::optional<std::vector<const Json*>> asList(const Json& value);

struct JsonMember {
    const std::string& key;
    const Json& value;
};

/// The members of a record, sorted by key; none for any other value.
std::vector<JsonMember> membersOf(const Json& record);
bool isRecord(const Json& value);

/// Null when `record` is not a record, lacks the key or holds null under it.
const Json* memberAt(const Json& record, std::string_view key);
std::optional<double> numberAt(const Json& record, std::string_view key);
std::optional<int> integerAt(const Json& record, std::string_view key);
std::optional<std::string> textAt(const Json& record, std::string_view key);
std::optional<bool> boolAt(const Json& record, std::string_view key);
/// The items of the list under a key; none when there is no such list.
std::vector<const Json*> listAt(const Json& record, std::string_view key);
/// Absent unless the key holds a list of nothing but numbers.
std::optional<std::vector<double>> numbersAt(const Json& record, std::string_view key);

}  // namespace tw::inline runtime
