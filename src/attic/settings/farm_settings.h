/*
 * Maps a game to a read-only view of its animals, held in a constant table.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tw::attic {

struct Animal {
    std::string_view family;
    std::string_view genus;
    std::string_view name;
    std::string_view cname;  ///< in Chinese
};

inline constexpr std::array animals{
    Animal{"pig", "pig", "pig", "猪"},
    Animal{"chicken", "hen1", "hen", "母鸡1"},
    Animal{"chicken", "hen2", "hen", "母鸡2"},
};

enum class GameType { Game1 };

// The view borrows from static storage, so it may be kept; a value outside the enum gets an empty
// one.
constexpr std::span<const Animal> animalsOf(GameType game) {
    switch (game) {
        case GameType::Game1: return animals;
    }
    return {};
}

}  // namespace tw::attic
