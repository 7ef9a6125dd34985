#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// A white disc that fills the shape and fades out over a rim, whose width is a share of the shape's side.
inline EffectDefinition circle() {
    return {.name = "circle",
            .parameters = {{.name = "softness", .slot = 0, .initial = 0.1, .min = 0, .max = 1}},
            .fragment = R"glsl(
                vec4 shade(vec2 uv) {
                    float depth = 0.5 - distance(uv, vec2(0.5));
                    if (depth <= 0.0) return vec4(0);
                    return vec4(depth > softness ? 1.0 : depth / softness);
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
