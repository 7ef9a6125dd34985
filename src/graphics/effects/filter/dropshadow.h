#pragma once

#include "graphics/effects/ring_mean.h"
#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// The picture over a faint dark halo two texels wide.
inline EffectDefinition dropshadow() {
    return {.name = "dropshadow", .fragment = withRingMean(R"glsl(
                vec4 shade(vec2 uv) {
                    vec4 own = texture(input0, uv);
                    return mix(vec4(0, 0, 0, 0.3 * ringMean(uv, 2.0)), own, own.a);
                }
            )glsl")};
}

}  // namespace tw::graphics::filter
