/*
 * Adds a fixed glow wherever the alpha of a pixel and its four neighbours two texels away differs.
 */
#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// The picture with a green glow along its edges. `Shader` does not define it.
inline EffectDefinition aura() {
    // The glow's strength is the largest minus the smallest alpha: 1 - 0 at a hard edge, 0 inside
    // a flat area. The result keeps its own alpha, so just outside the silhouette there is colour
    // with an alpha of 0.
    return {.name = "aura", .fragment = R"glsl(
                const vec3 glow = vec3(0.4, 0.7, 0.3);
                const vec2 neighbours[] = vec2[](vec2(0, -2), vec2(0, 2), vec2(-2, 0), vec2(2, 0));

                vec4 shade(vec2 uv) {
                    vec4 own = texture(input0, uv);
                    float least = own.a;
                    float most = own.a;
                    for (int i = 0; i < neighbours.length(); ++i) {
                        float alpha = texture(input0, uv + neighbours[i] * texelSize.xy).a;
                        least = min(least, alpha);
                        most = max(most, alpha);
                    }
                    return vec4(own.rgb * own.a + glow * (most - least), own.a);
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
