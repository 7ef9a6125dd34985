#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// A grainy disc of one colour that fades downwards. It is one texel large, so it fills a shape that has no picture.
inline EffectDefinition crunchyGradient() {
    return {.name = "crunchy_gradient",
            .parameters = {{.name = "color_r", .slot = 0, .initial = 0.1, .min = 0, .max = 1},
                           {.name = "color_g", .slot = 1, .initial = 0.1, .min = 0, .max = 1},
                           {.name = "color_b", .slot = 2, .initial = 0.1, .min = 0, .max = 1},
                           {.name = "color_alpha", .slot = 3, .initial = 1, .min = 0, .max = 1}},
            .fragment = R"glsl(
                float grain(vec2 point) {
                    return fract(sin(dot(point, vec2(12.9898, 78.233 + elapsed / 10000.0))) * 43758.5453);
                }

                vec4 shade(vec2 uv) {
                    vec2 point = uv / texelSize.xy;
                    if (length((point - 0.5) * vec2(texelSize.x / texelSize.y, 1)) > 0.4) return vec4(0);
                    float fade = point.y + 0.4 * grain(point) - 0.2;
                    return vec4(color_r, color_g, color_b, color_alpha) * (1.0 - fade);
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
