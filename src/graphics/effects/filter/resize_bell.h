#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// A tent-weighted mean of four by four grid cells, each as large as the pixel's own coordinate: shrunken copies of the
/// picture laid over each other. The parameters have no effect.
inline EffectDefinition resizeBell() {
    return {.name = "resize_bell",
            .parameters = {{.name = "scale_x", .slot = 0, .initial = 0, .min = -1, .max = 100},
                           {.name = "scale_y", .slot = 1, .initial = 0, .min = -1, .max = 100}},
            .fragment = R"glsl(
                float tent(float x) {
                    return 1.0 - abs(x) / 2.0;
                }

                vec4 shade(vec2 uv) {
                    vec2 cell = max(uv, 1e-6);
                    vec2 place = uv / cell;
                    vec2 center = (floor(place) + 0.5) * cell;
                    vec2 share = fract(place);

                    vec4 sum = vec4(0);
                    float weights = 0.0;
                    for (float column = -1.0; column <= 2.0; ++column) {
                        for (float row = -1.0; row <= 2.0; ++row) {
                            float weight = tent(column - share.x) * tent(share.y - row);
                            sum += weight * textureLod(input0, center + vec2(column, row) * cell, 0.0);
                            weights += weight;
                        }
                    }
                    return sum / weights;
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
