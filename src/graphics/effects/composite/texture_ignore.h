#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::composite {

/// The second picture, shown only where the first one is.
inline EffectDefinition textureIgnore() {
    return {.category = EffectDefinition::Category::Composite,
            .name = "texture_ignore",
            .parameters = {{.name = "scaleX", .slot = 0, .initial = 1}, {.name = "scaleY", .slot = 1, .initial = 1}},
            .fragment = R"glsl(
                vec4 shade(vec2 uv) {
                    return texture(input1, uv * vec2(scaleX, scaleY)) * texture(input0, uv).a;
                }
            )glsl"};
}

}  // namespace tw::graphics::composite
