#pragma once

#include "graphics/effects/filter/color_cycle.h"
#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// The picture's silhouette, blinking red and grey. The width has no effect: the picture is an outline already.
inline EffectDefinition outline() {
    return {.name = "outline",
            .parameters = {{.name = "outlineWidth", .slot = 0, .initial = 4}},
            .isTimeDependent = true,
            .vertex = colorCycleStage("vec4(1, 0, 0, 1), vec4(0.55, 0.55, 0.55, 1)"),
            .fragment = colorCycleSilhouette};
}

}  // namespace tw::graphics::filter
