#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// The picture as it is, whatever the parameters say.
inline EffectDefinition antiAliase() {
    return {
        .name = "anti_aliase", .parameters = {{.name = "w", .slot = 0}, {.name = "h", .slot = 1}}, .fragment = R"glsl(
                vec4 shade(vec2 uv) {
                    return texture(input0, uv);
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
