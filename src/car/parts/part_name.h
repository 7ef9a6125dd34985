#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a part's name says. A name is "category-type-colour-number", perhaps with a size ending "-s" or "-m".
namespace tw::car {

enum class BlockType {
    Block,  ///< sits on the grid: bricks, car bodies, windows and lights
    Wheel,
    Paster,  ///< a sticker
};

/// "block", "wheel" or "paster", as files spell it.
std::string_view wordOf(BlockType type);
std::optional<BlockType> blockTypeNamed(std::string_view word);

inline constexpr std::array<std::string_view, 11> brickColors{
    "white", "red", "tangerine", "orange", "yellow", "green", "blue", "dark_blue", "violet", "pink", "black"};

/// The name of the stand-in for a part that has no picture.
inline constexpr std::string_view errorPartName = "pasters-error-red-1";

/// The fields of a name: what stands between its hyphens, empty runs left out.
std::vector<std::string> getBlockInfo(std::string_view name);
/// One field, counted from 1. Empty when the name has fewer.
std::string fieldOf(std::string_view name, size_t number);
/// The name with one field replaced. Unchanged when it has fewer.
std::string withField(std::string_view name, size_t number, std::string_view value);
/// The same brick in another colour.
inline std::string withColor(std::string_view name, std::string_view color) {
    return withField(name, 3, color);
}

BlockType getBlockType(std::string_view name);

/// 0.5 for the ending "-s", 0.75 for "-m", else 1. Letters have no size ending.
double getBlockScaleExt(std::string_view name);
std::string_view withoutSizeEnding(std::string_view name);

/// A wheel that the game takes apart into pieces, or one of those pieces.
bool isComponent(std::string_view name);
/// Whether the physics car traces the part's shape from its picture.
bool checkPolygonalBlock(std::string_view name);
/// No wheel is.
constexpr bool checkEllipticalWheel(std::string_view /*name*/) {
    return false;
}

}  // namespace tw::car
