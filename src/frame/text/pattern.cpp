/*
 * Searches a text with a compiled regular expression and gives offsets into the whole text.
 */
#include "frame/text/pattern.h"

#include <regex>

namespace tw::inline frame {

struct Pattern::Compiled {
    std::regex expression;
};

Pattern::Pattern(const std::string& expression) : compiled_(new Compiled{std::regex(expression)}) {}

std::optional<Pattern::Match> Pattern::find(std::string_view text, size_t from) const {
    if (from > text.size()) return std::nullopt;
    // Lets the expression see the character before `from`: searching "ab" from 1, `\bb` finds
    // nothing, as "a" stands in front.
    const auto flags = from > 0 ? std::regex_constants::match_prev_avail : std::regex_constants::match_default;
    std::cmatch match;
    if (!std::regex_search(text.data() + from, text.data() + text.size(), match, compiled_->expression, flags)) {
        return std::nullopt;
    }
    // `position` counts from where the search began.
    const size_t begin = from + match.position();
    return Match{begin, begin + match.length()};
}

}  // namespace tw::inline frame
