#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "zonecraft/sprites/sprite.h"

// What the name of a build level's sprite says about it.
namespace tw::driving {

inline constexpr std::string_view startMarkName = "props-8";
inline constexpr std::string_view endMarkName = "props-9";

/// A road block is placed by its bottom-left corner, and snaps to the grid.
using zonecraft::isRoadBlock;

constexpr bool isProp(std::string_view name) {
    return name.find("prop") != std::string_view::npos;
}

/// Springs, rockets, stars and bombs: they lie above every other prop.
constexpr bool isInTopLayer(std::string_view name) {
    return name == "props-2" || name == "props-3" || name == "props-6" || name == "props-7";
}

/// The level's own ground at its ends and bottom, which is only there to be seen: the road beyond the ends, where no
/// car goes, the earth under the road, the plain depths under all of it and the rocky keel at the bottom. The build
/// view carries them on beyond the level.
enum class GroundPiece { FarRoad, Earth, Depths, Underside };

/// Each world's pieces add its name to these.
constexpr std::optional<GroundPiece> groundPieceOf(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, GroundPiece>, 4> pieces{
        {{"prop-far-road", GroundPiece::FarRoad},
         {"prop-earth", GroundPiece::Earth},
         {"prop-depths", GroundPiece::Depths},
         {"prop-underside", GroundPiece::Underside}}};
    for (const auto& [prefix, piece] : pieces) {
        if (name == prefix || (name.starts_with(prefix) && name.substr(prefix.size()).starts_with('-'))) return piece;
    }
    return std::nullopt;
}

/// How much larger a sprite is shown while the child builds.
constexpr double iconScaleOf(std::string_view name) {
    return isInTopLayer(name) ? 1.5 : 1;
}

}  // namespace tw::driving
