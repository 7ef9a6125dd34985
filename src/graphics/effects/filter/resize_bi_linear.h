#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// The picture at 1 / (1 + scale) of its size, held at the top left. It blends the four corners of a grid cell, where a
/// cell is as large as the pixel's own coordinate.
inline EffectDefinition resizeBiLinear() {
    return {.name = "resize_bi_linear",
            .parameters = {{.name = "scale_x", .slot = 0, .initial = 0, .min = -1, .max = 100},
                           {.name = "scale_y", .slot = 1, .initial = 0, .min = -1, .max = 100}},
            .fragment = R"glsl(
                vec4 read(vec2 uv) {
                    return textureLod(input0, uv, 0.0);
                }

                vec4 shade(vec2 uv) {
                    vec2 cell = max(uv, 1e-6);
                    vec2 place = uv / cell;
                    vec2 corner = (floor(place) + vec2(scale_x, scale_y)) * cell;
                    vec2 share = fract(place);
                    vec4 upper = mix(read(corner), read(corner + vec2(cell.x, 0)), share.x);
                    vec4 lower = mix(read(corner + vec2(0, cell.y)), read(corner + cell), share.x);
                    return mix(upper, lower, share.y);
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
