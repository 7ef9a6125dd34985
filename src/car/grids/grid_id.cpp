/*
 * Reads and writes the "row,column" form of a cell's name. Reading accepts text around the pair,
 * so it looks for a comma between two digits and works outward from there.
 */
#include "car/grids/grid_id.h"

#include <charconv>

#include <fmt/core.h>

namespace tw::car {

namespace {

constexpr std::string_view digits = "0123456789";

/// The number that the text begins with.
std::optional<int> leadingNumber(std::string_view text) {
    int number = 0;
    const auto outcome = std::from_chars(text.data(), text.data() + text.size(), number);
    return outcome.ec == std::errc() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<GridId> GridId::parse(std::string_view text) {
    const auto isDigitAt = [&](size_t at) { return at < text.size() && digits.find(text[at]) != digits.npos; };
    // Starts at 1, since a comma at the very front has no digit before it.
    for (size_t comma = text.find(',', 1); comma != text.npos; comma = text.find(',', comma + 1)) {
        if (!isDigitAt(comma - 1) || !isDigitAt(comma + 1)) continue;
        // Walks back to the first digit of the run: "a-13,12b" gives row 13 and column 12.
        size_t start = comma - 1;
        while (start > 0 && isDigitAt(start - 1)) --start;

        const auto row = leadingNumber(text.substr(start));
        const auto column = leadingNumber(text.substr(comma + 1));
        // A number too large for an int ends the search here; later pairs are not tried.
        return row && column ? std::optional(GridId{*row, *column}) : std::nullopt;
    }
    return std::nullopt;
}

std::string GridId::text() const {
    return fmt::format("{},{}", row, column);
}

}  // namespace tw::car
