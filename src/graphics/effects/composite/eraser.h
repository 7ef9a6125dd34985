#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::composite {

/// The first picture with the second one's silhouette cut out.
inline EffectDefinition eraser() {
    return {.category = EffectDefinition::Category::Composite,
            .name = "eraser",
            .parameters = {{.name = "scaleX", .slot = 0, .initial = 1}, {.name = "scaleY", .slot = 1, .initial = 1}},
            .fragment = R"glsl(
                vec4 shade(vec2 uv) {
                    return texture(input0, uv) * (1.0 - texture(input1, uv * vec2(scaleX, scaleY)).a);
                }
            )glsl"};
}

}  // namespace tw::graphics::composite
