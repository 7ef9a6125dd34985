#pragma once

#include <cstddef>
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

}  // namespace tw::car
