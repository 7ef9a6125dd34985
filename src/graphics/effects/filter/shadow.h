#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// The picture over its shadow, which falls eight texels right and down. Translucent pixels turn a little red.
inline EffectDefinition shadow() {
    return {.name = "shadow", .fragment = R"glsl(
                vec4 shade(vec2 uv) {
                    vec4 own = texture(input0, uv);
                    float caster = texture(input0, uv - 8.0 * texelSize.xy).a;
                    return mix(vec4(own.a, 0, 0, 0.5 * caster), own, own.a);
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
