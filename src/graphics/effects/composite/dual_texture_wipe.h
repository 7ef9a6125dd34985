#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::composite {

/// The first picture left of `textureMix` and the second right of it, blended over a band between.
inline EffectDefinition dualTextureWipe() {
    return {.category = EffectDefinition::Category::Composite,
            .name = "dual_texture_wipe",
            .parameters = {{.name = "textureMix", .slot = 0, .initial = 0.2, .min = 0, .max = 1.2}},
            .fragment = R"glsl(
                const float band = 0.4;

                vec4 shade(vec2 uv) {
                    float share = 0.5 + (uv.x - textureMix) / band;
                    if (share <= 0.0) return textureLod(input0, uv, 0.0);
                    if (share >= 1.0) return textureLod(input1, uv, 0.0);
                    return mix(textureLod(input0, uv, 0.0), textureLod(input1, uv, 0.0), share);
                }
            )glsl"};
}

}  // namespace tw::graphics::composite
