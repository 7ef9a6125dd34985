#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// The picture's silhouette in the shape's fill colour.
inline EffectDefinition tint() {
    return {.name = "tint", .fragment = R"glsl(
                vec4 shade(vec2 uv) {
                    return vec4(texture(input0, uv).a);
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
