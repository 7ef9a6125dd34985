#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A behaviour string, as a designer writes it. Blanks count everywhere.
//
//     string = [piece {";" piece} [";"]]
//     piece  = name {"," field}
//     field  = key "=" value          cut at the last "="; a field without one is ignored

namespace tw::driving {

using PropertyTexts = std::map<std::string, std::string, std::less<>>;

/// One action, as written.
struct ActionPiece {
    std::string name;
    PropertyTexts properties;  ///< of a repeated key, the last value

    friend bool operator==(const ActionPiece&, const ActionPiece&) = default;
};

/// Any text has a reading: whether it makes sense is for the actions to say.
std::vector<ActionPiece> parseActionString(std::string_view text);

/// A string that waits for its object to meet another one.
struct CollidedWithString {
    std::optional<std::string> with;  ///< the other's unique name
    std::vector<ActionPiece> pieces;
};

/// Every piece that holds "with=" is no action; the first of them names the other object.
CollidedWithString parseCollidedWithString(std::string_view text);

}  // namespace tw::driving
