/*
 * Paints a picture's alpha in a colour given by four parameters, ignoring the picture's own
 * colour.
 */
#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// The picture's silhouette in one colour.
inline EffectDefinition color() {
    // Alpha scales all four channels, but `a` scales only the last: white with `a` 0.5 over solid
    // alpha gives (1, 1, 1, 0.5).
    return {.name = "color",
            .parameters = {{.name = "r", .slot = 0, .initial = 1, .min = 0, .max = 1},
                           {.name = "g", .slot = 1, .initial = 1, .min = 0, .max = 1},
                           {.name = "b", .slot = 2, .initial = 1, .min = 0, .max = 1},
                           {.name = "a", .slot = 3, .initial = 1, .min = 0, .max = 1}},
            .fragment = R"glsl(
                vec4 shade(vec2 uv) {
                    return vec4(r, g, b, a) * texture(input0, uv).a;
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
