#pragma once

#include "graphics/effects/filter/color_cycle.h"
#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// The picture's silhouette in rose, green and teal by turns.
inline EffectDefinition coloredOutline() {
    return {
        .name = "colored_outline",
        .isTimeDependent = true,
        .vertex = colorCycleStage("vec4(0.5, 0.4, 0.4, 0.9), vec4(0.2, 1, 0.2, 0.9), vec4(0.157, 0.835, 0.835, 0.9)"),
        .fragment = colorCycleSilhouette};
}

}  // namespace tw::graphics::filter
