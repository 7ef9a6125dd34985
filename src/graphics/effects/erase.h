#pragma once

#include "runtime/render/graphics.h"

namespace tw::graphics {

/// Defines a white disc with a wide soft rim, which `Shader` does not know, and answers its name.
inline std::string defineErase(Graphics& graphics) {
    return graphics.defineEffect({.name = "erase", .fragment = R"glsl(
        const float rim = 0.25;

        vec4 shade(vec2 uv) {
            return vec4(clamp((0.5 - distance(uv, vec2(0.5))) / rim, 0.0, 1.0));
        }
    )glsl"});
}

}  // namespace tw::graphics
