#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace tw::car {

/// Names a driving game, with whatever that game needs to start.
template <typename Params = std::monostate>
struct GameInfo {
    std::string name;
    Params params{};
};

/// The fruits that a game can be themed on.
inline constexpr std::array<std::string_view, 12> gameFruits{"pear",      "banana",    "durian",     "grape",
                                                             "kiwifruit", "mango",     "orange",     "peach",
                                                             "apple",     "pineapple", "strawberry", "watermelon"};

}  // namespace tw::car
