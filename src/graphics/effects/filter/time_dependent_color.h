#pragma once

#include "graphics/effects/filter/color_cycle.h"
#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// A glow of grey, green and teal by turns, over the whole shape: only the alpha follows the picture.
inline EffectDefinition timeDependentColor() {
    return {
        .name = "time_dependent_color",
        .isTimeDependent = true,
        .vertex = colorCycleStage("vec4(0.4, 0.4, 0.4, 0.3), vec4(0.2, 1, 0.2, 0.3), vec4(0.157, 0.835, 0.835, 0.3)"),
        .fragment = R"glsl(
                flat in vec4 cycleColor;

                vec4 shade(vec2 uv) {
                    return vec4(cycleColor.rgb, cycleColor.a * texture(input0, uv).a);
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
