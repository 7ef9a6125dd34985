#pragma once

#include <algorithm>
#include <cmath>

// How the scale slider sizes a wheel or sticker. A slider's value runs from 0 to 1; a setting runs from -1 to 1, and
// at 0 leaves the part at its initial scale.

namespace tw::editor {

/// What the ends of the slider take from and add to the initial scale.
inline constexpr double shrinkRange = 0.3;
inline constexpr double growRange = 0.5;
inline constexpr double smallestScale = 0.1;

constexpr double settingOf(double sliderValue) {
    return sliderValue * 2 - 1;
}

constexpr double scaleFor(double initialScale, double setting) {
    return std::max(initialScale + setting * (setting < 0 ? shrinkRange : growRange), smallestScale);
}

/// The slider's value for a part whose scale is `offset` above its initial one.
constexpr double sliderValueFor(double offset) {
    return (offset / (offset < 0 ? shrinkRange : growRange) + 1) / 2;
}

/// Wheels come in seven sizes, so that two are easily made alike. This is the middle of the setting's level.
inline double wheelSetting(double setting) {
    constexpr double level = 0.25;
    return std::clamp(std::ceil(setting / level) * level, -0.5, 1.0) - level / 2;
}

}  // namespace tw::editor
