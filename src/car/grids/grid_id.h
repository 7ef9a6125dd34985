#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace tw::car {

/// Names a cell. Rows run down and columns to the right, both from 1.
struct GridId {
    int row = 0;
    int column = 0;

    /// The first two runs of digits with a comma between them; a minus sign is not read. Absent without such a pair,
    /// or when a number is too large.
    static std::optional<GridId> parse(std::string_view text);
    /// "3,12", as documents keep it.
    std::string text() const;

    friend constexpr GridId operator+(GridId a, GridId b) { return {a.row + b.row, a.column + b.column}; }
    friend constexpr GridId operator-(GridId a, GridId b) { return {a.row - b.row, a.column - b.column}; }
    friend constexpr auto operator<=>(const GridId&, const GridId&) = default;
};

}  // namespace tw::car
