#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/text/pattern.h"
#include "runtime/base/text.h"

namespace tw::inline frame {

/// The pieces between separators. An empty first or last piece is dropped; empty pieces in between stay.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::vector<std::string> split(std::string_view text, const Pattern& separator);
/// The pieces between separators that are not empty.
std::vector<std::string> fastSplit(std::string_view text, char separator);
/// Every match, in order.
std::vector<std::string> fastSplit(std::string_view text, const Pattern& pattern);

int numOfPatternMatch(std::string_view text, const Pattern& pattern);

struct Replaced {
    std::string text;
    int count = 0;
};

Replaced replace(std::string_view text, const Pattern& pattern, std::string_view replacement);
/// Every white-space character, not only blanks.
Replaced spaces2underbars(std::string_view text);
Replaced underbars2spaces(std::string_view text);

std::string lpad(std::string_view text, size_t length, char fill = ' ');
std::string rpad(std::string_view text, size_t length, char fill = ' ');
/// ASCII letters only.
std::string lowerCase(std::string_view text);

/// A finite decimal, which may have blanks around it and a "+" in front.
std::optional<double> parseDecimal(std::string_view text);

/// Of the occurrences counted from the left without overlap, the position of the last (from 0).
std::optional<size_t> lastIndexOf(std::string_view text, std::string_view search);

/// A text seen as words, fields or records. They count from 1.
class TextPieces {
public:
    static TextPieces words(std::string_view text) { return {text, " "}; }
    static TextPieces fields(std::string_view text) { return {text, "\t"}; }
    static TextPieces records(std::string_view text) { return {text, "\n"}; }

    size_t count() const { return pieces_.size(); }
    std::optional<std::string> get(size_t index = 1) const;
    /// The pieces from `first` to `last`, joined again.
    std::string range(size_t first = 1, size_t last = std::string::npos) const;
    /// The whole text with one piece replaced, or added when it is the one after the last.
    std::string with(size_t index, std::string replacement) const;

private:
    TextPieces(std::string_view text, std::string_view separator);

    std::vector<std::string> pieces_;
    std::string_view separator_;
};

}  // namespace tw::inline frame
