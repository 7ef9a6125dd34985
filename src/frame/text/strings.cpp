/*
 * Splits, counts, replaces, pads and parses text. The functions for splitting, counting and
 * replacing first collect matches as pairs of offsets, from left to right without overlap, and
 * then cut or copy the text around them. `TextPieces` keeps the result of a split and joins it
 * again with the same separator.
 */
#include "frame/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "runtime/base/error.h"

namespace tw::inline frame {
namespace {

using Matches = std::vector<Pattern::Match>;

Matches matchesOf(std::string_view text, const Pattern& pattern) {
    Matches matches;
    size_t from = 0;
    while (const auto match = pattern.find(text, from)) {
        matches.push_back(*match);
        // An empty match ends where it begins, so a step of at least one keeps the loop moving.
        // `x*` on "ab" matches at 0, 1 and 2, and then `find` refuses 3.
        from = std::max(match->end, match->begin + 1);
    }
    return matches;
}

Matches occurrencesOf(std::string_view text, std::string_view search) {
    // An empty search would be found at the same place again and again, and the loop below would
    // not end.
    require(!search.empty(), "cannot search for the empty text");
    Matches matches;
    // The search goes on behind the whole occurrence, so "aa" is found once in "aaa".
    for (size_t at = text.find(search); at != text.npos; at = text.find(search, at + search.size())) {
        matches.push_back({at, at + search.size()});
    }
    return matches;
}

std::vector<std::string> piecesBetween(std::string_view text, const Matches& separators) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (const auto& [begin, end] : separators) {
        // This tests where the separator stands, not whether the piece is empty: ",a,,b," gives
        // "a", "" and "b", while ",,a" gives "" and "a".
        if (begin > 0) pieces.emplace_back(text.substr(from, begin - from));
        from = end;
    }
    if (from < text.size()) pieces.emplace_back(text.substr(from));
    return pieces;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    return piecesBetween(text, occurrencesOf(text, separator));
}

std::vector<std::string> split(std::string_view text, const Pattern& separator) {
    return piecesBetween(text, matchesOf(text, separator));
}

std::vector<std::string> fastSplit(std::string_view text, char separator) {
    // The view covers the parameter itself, which is fine because the pieces are copies.
    auto pieces = split(text, std::string_view(&separator, 1));
    std::erase(pieces, "");
    return pieces;
}

std::vector<std::string> fastSplit(std::string_view text, const Pattern& pattern) {
    std::vector<std::string> pieces;
    for (const auto& [begin, end] : matchesOf(text, pattern)) pieces.emplace_back(text.substr(begin, end - begin));
    return pieces;
}

int numOfPatternMatch(std::string_view text, const Pattern& pattern) {
    return static_cast<int>(matchesOf(text, pattern).size());
}

Replaced replace(std::string_view text, const Pattern& pattern, std::string_view replacement) {
    Replaced result;
    size_t from = 0;
    for (const auto& [begin, end] : matchesOf(text, pattern)) {
        // The replacement is taken literally: "$1" in it stays "$1".
        result.text.append(text.substr(from, begin - from)).append(replacement);
        ++result.count;
        from = end;
    }
    result.text.append(text.substr(from));
    return result;
}

Replaced spaces2underbars(std::string_view text) {
    return replace(text, Pattern("\\s"), "_");
}

Replaced underbars2spaces(std::string_view text) {
    return replace(text, Pattern("_"), " ");
}

std::string lpad(std::string_view text, size_t length, char fill) {
    // Taking the maximum first keeps the unsigned subtraction from wrapping. "7" to length 3 with
    // '0' gives "007", and a text that is already longer comes back whole.
    return std::string(std::max(length, text.size()) - text.size(), fill).append(text);
}

std::string rpad(std::string_view text, size_t length, char fill) {
    return std::string(text).append(std::max(length, text.size()) - text.size(), fill);
}

std::string lowerCase(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), lowerCaseAscii);
    return lowered;
}

std::optional<double> parseDecimal(std::string_view text) {
    text = trimmed(text);
    // `from_chars` takes no leading plus. In "+-5" the plus is left on, so that the text fails
    // instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The end test refuses "12px", of which `from_chars` reads the 12. It also reads "inf" and
    // "nan", which the last test refuses.
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<size_t> lastIndexOf(std::string_view text, std::string_view search) {
    // For "aa" in "aaa" this gives 0, where `rfind` would give 1.
    const Matches occurrences = occurrencesOf(text, search);
    if (occurrences.empty()) return std::nullopt;
    return occurrences.back().begin;
}

// The separator is kept as a view, so it must outlive the object; the factories pass literals,
// which do.
TextPieces::TextPieces(std::string_view text, std::string_view separator)
    : pieces_(split(text, separator)), separator_(separator) {}

std::optional<std::string> TextPieces::get(size_t index) const {
    if (index < 1 || index > count()) return std::nullopt;
    return pieces_[index - 1];
}

std::string TextPieces::range(size_t first, size_t last) const {
    first = std::max<size_t>(first, 1);
    last = std::min(last, count());
    // This also catches a text without pieces, where `last` is 0, before the next line takes an
    // address in the vector.
    if (first > last) return {};
    return fmt::to_string(fmt::join(&pieces_[first - 1], pieces_.data() + last, separator_));
}

std::string TextPieces::with(size_t index, std::string replacement) const {
    TextPieces changed = *this;
    // The new empty piece is what lets the next test pass. Any other index out of range changes no
    // piece, but the text is still joined anew: the words of " a b" come back as "a b".
    if (index == count() + 1) changed.pieces_.emplace_back();
    if (changed.get(index)) changed.pieces_[index - 1] = std::move(replacement);
    return changed.range();
}

}  // namespace tw::inline frame
