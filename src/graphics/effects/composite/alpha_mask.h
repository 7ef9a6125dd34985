#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::composite {

/// The second picture's colours in the first one's silhouette. The second one's alpha is not used.
inline EffectDefinition alphaMask() {
    return {.category = EffectDefinition::Category::Composite, .name = "alpha_mask", .fragment = R"glsl(
                vec4 shade(vec2 uv) {
                    return vec4(texture(input1, uv).rgb, 1) * texture(input0, uv).a;
                }
            )glsl"};
}

}  // namespace tw::graphics::composite
