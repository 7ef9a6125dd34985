#pragma once

#include "graphics/effects/ring_mean.h"
#include "runtime/render/effect.h"

namespace tw::graphics::composite {

/// The product of the two pictures, over a dark halo of the first.
inline EffectDefinition test() {
    return {.category = EffectDefinition::Category::Composite, .name = "test", .fragment = withRingMean(R"glsl(
                vec4 shade(vec2 uv) {
                    vec4 product = texture(input0, uv) * texture(input1, uv);
                    return mix(vec4(0, 0, 0, 0.7 * ringMean(uv, 8.0)), product, product.a);
                }
            )glsl")};
}

}  // namespace tw::graphics::composite
