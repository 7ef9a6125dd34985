#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// The mean of each pixel and its four neighbours two texels away.
inline EffectDefinition blur() {
    return {.name = "blur", .fragment = R"glsl(
                vec4 shade(vec2 uv) {
                    vec2 across = vec2(2.0 * texelSize.x, 0);
                    vec2 down = vec2(0, 2.0 * texelSize.y);
                    return (texture(input0, uv) + texture(input0, uv - down) + texture(input0, uv + down) +
                            texture(input0, uv - across) + texture(input0, uv + across)) / 5.0;
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
