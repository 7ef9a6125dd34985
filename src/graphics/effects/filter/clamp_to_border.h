#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// The picture shrunk into the top left 640 x 960 of a square of 1024, and nothing beyond.
inline EffectDefinition clampToBorder() {
    return {.name = "clamp_to_border", .fragment = R"glsl(
                vec4 shade(vec2 uv) {
                    vec2 source = uv * 1024.0 / vec2(640, 960);
                    return texture(input0, source) * float(all(lessThanEqual(abs(source - 0.5), vec2(0.5))));
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
