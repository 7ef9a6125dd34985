#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/io/json.h"

namespace tw::car {

/// What can still be read out of a damaged JSON text.
struct Salvage {
    /// Every whole record that holds no record of its own, in the order of the text.
    std::vector<Json> records;
    /// Characters read to find them: each at most twice, and a few more for each "{", so that the time it takes
    /// grows with the text's size and no faster.
    size_t charactersRead = 0;
};

/// Reads a record from every "{" on. A record within a record is given up where it opens, so no record is read
/// twice over and nothing the damage left unbalanced reads on to the end of the text.
Salvage salvageRecords(std::string_view damaged);

/// Where the text stands in quotes in a damaged JSON text: the first place where it stands whole, or else, for a
/// text long enough not to be taken for another, the first where one byte of it or of its quotes is changed.
std::optional<size_t> findQuoted(std::string_view damaged, std::string_view text);

/// A key, found where it stands whatever the damage around it.
struct FoundKey {
    size_t begin = 0;  ///< of its opening quote
    size_t value = 0;  ///< where its value begins, past the colon
};

/// Every place where the key stands in quotes, followed by a colon.
std::vector<FoundKey> findKeys(std::string_view damaged, std::string_view key);

/// A key and its value, found where they stand whatever the damage around them.
struct FoundMember {
    size_t begin = 0;        ///< of the key's opening quote
    size_t end = 0;          ///< past the value
    std::string_view value;  ///< its JSON text, which lives as long as the text searched
};

/// Every place where the key stands in quotes, followed by a colon and what has the form of true, false, a number
/// or a text. A number is read as far as it goes.
std::vector<FoundMember> findMembers(std::string_view damaged, std::string_view key);

}  // namespace tw::car
