#pragma once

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

/// How much larger a sprite is shown while the child builds.
constexpr double iconScaleOf(std::string_view name) {
    return isInTopLayer(name) ? 1.5 : 1;
}

}  // namespace tw::driving
