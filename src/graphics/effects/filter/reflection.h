#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// The picture mirrored in rippling water. With a level of one half or more the water lies below the line; with less,
/// all is seen from under water and the mirror is above.
inline EffectDefinition reflection() {
    return {.name = "reflection",
            .parameters = {{.name = "waterLevel", .slot = 0, .initial = 0.6, .min = 0, .max = 1}},
            .isTimeDependent = true,
            .fragment = R"glsl(
                vec4 withReflection(vec4 own, float u, float depth, float mirroredV) {
                    vec2 wave = depth * vec2(0.03 * cos(100.0 * depth - 8.0 * elapsed),
                                             -0.05 * sin(100.0 * depth - 10.0 * elapsed));
                    vec3 mirrored = textureLod(input0, vec2(u, mirroredV) + wave, 0.0).rgb;
                    vec3 ownShare = vec3(0.01, 0.01, 0.02) + depth * vec3(1, 1, 4);
                    vec3 mirroredShare = vec3(1.3, 1.3, 1.5) - depth * vec3(4, 4, 5);
                    return vec4(own.rgb * ownShare + mirrored * mirroredShare, own.a);
                }

                vec2 ripple(vec2 uv) {
                    return 0.003 * vec2(cos(60.0 * uv.y - 2.0 * elapsed) + cos(5.0 * uv.y - 2.3 * elapsed),
                                        sin(30.0 * uv.x - 3.0 * elapsed) + sin(7.0 * uv.x - 2.7 * elapsed));
                }

                vec4 shade(vec2 uv) {
                    bool isUnderWater = waterLevel < 0.5;
                    vec4 color = texture(input0, isUnderWater ? uv + ripple(uv) : uv);
                    float depth = isUnderWater ? waterLevel - uv.y : uv.y - waterLevel;
                    if (depth > 0.0) color = withReflection(color, uv.x, depth, 2.0 * waterLevel - uv.y);
                    if (isUnderWater) color.rg -= 0.2;
                    return color;
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
