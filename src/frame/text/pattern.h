#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tw::inline frame {

/// A regular expression, compiled once. It keeps <regex> out of every other file.
class Pattern {
public:
    struct Match {
        size_t begin;
        size_t end;
    };

    explicit Pattern(const std::string& expression);

    /// The first match that begins at or after `from`.
    std::optional<Match> find(std::string_view text, size_t from = 0) const;

private:
    struct Compiled;

    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace tw::inline frame
