/*
 * Computes an opaque, animated ring from the pixel's angle and its distance from the centre, with
 * no input picture.
 */
#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// A turning rainbow ring with bright lobes. It is measured in texels, so it fills a shape that has no picture.
inline EffectDefinition dynamicNeonCircle() {
    // The beam peaks where 1.5 times the length is 1, a radius of 2/3 of half the height. `floor`
    // keeps `lobes` whole: `along` spans 2 over a full turn, which makes 3 * `lobes` waves, and a
    // fraction would leave a seam where the angle wraps.
    return {.name = "dynamic_neon_circle", .isTimeDependent = true, .fragment = R"glsl(
                const float tau = 2.0 * 3.1415926535;

                vec3 hue(float turn) {
                    float sector = mod((turn - elapsed / 3.0) * 3.0, 3.0);
                    vec3 blend = vec3(1.0 - fract(sector), fract(sector), 0);
                    return 0.25 + (sector < 1.0 ? blend : sector < 2.0 ? blend.zxy : blend.yzx);
                }

                float beam(float along, float offRing) {
                    float lobes = clamp(floor(5.0 + 10.0 * cos(elapsed)), 0.0, 10.0);
                    return (0.7 + 0.5 * cos(along * 1.5 * tau * lobes)) / max(30.0 * abs(offRing), 1e-6);
                }

                vec4 shade(vec2 uv) {
                    vec2 point = (2.0 * uv - texelSize.xy) / texelSize.y;
                    float turn = atan(point.x, point.y) / tau;
                    return vec4(beam(2.0 * turn - 1.0, 1.5 * length(point) - 1.0) * hue(turn), 1);
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
