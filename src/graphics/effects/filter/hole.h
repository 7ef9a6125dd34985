#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// The picture with a hard-edged disc cut out of its middle.
inline EffectDefinition hole() {
    return {.name = "hole",
            .parameters = {{.name = "radius", .slot = 0, .initial = 0.1, .min = 0, .max = 1}},
            .fragment = R"glsl(
                vec4 shade(vec2 uv) {
                    return texture(input0, uv) * float(distance(uv, vec2(0.5)) > radius);
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
