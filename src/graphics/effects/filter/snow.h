/*
 * Adds up soft round flakes for each pixel, sheet by sheet, with every flake's place computed from
 * its numbers and `elapsed`.
 */
#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// Snow in ten sheets, each with fewer, larger and fainter flakes than the last. The parameters have no effect, and it
/// moves only while something else keeps the screen redrawing.
inline EffectDefinition snow() {
    // `chance` is a hash, not a random source: the same seed gives the same value in each frame,
    // so flakes move smoothly instead of jumping. The inner loop stops when `number * sheet`
    // passes 40, which gives 40 flakes on sheet 1, 20 on sheet 2 and 4 on sheet 10. Every pixel
    // visits all of them, so raising either constant costs time across the whole shape. `fract`
    // brings a flake that has run its course back to the start.
    return {.name = "snow",
            .parameters = {{.name = "numSheets", .slot = 0, .initial = 10, .min = 0, .max = 100},
                           {.name = "numFlakes", .slot = 1, .initial = 40, .min = 0, .max = 1000}},
            .fragment = R"glsl(
                const float sheets = 10.0;
                const float flakes = 40.0;

                float chance(float seed) {
                    return fract(sin((seed + 47.49) * 12.9898 + 38.2467 / (seed + 2.3) * 78.233) * 43758.5453);
                }

                float flake(vec2 uv, float sheet, float number) {
                    float radius = 0.002 * sheet * (1.0 + chance(number) / 2.0);
                    float speed = 2.0 * radius + chance(sheet) / 1.5;
                    float seed = number * sheet;
                    vec2 center = vec2(-0.3 + 1.4 * chance(seed) + 0.1 * cos(elapsed + sin(seed)),
                                       fract(sin(number) + speed * elapsed) / 1.3);
                    return 1.0 - sqrt(smoothstep(0.0, radius, distance(uv, center)));
                }

                vec4 shade(vec2 uv) {
                    float sum = 0.0;
                    for (float sheet = 1.0; sheet <= sheets; ++sheet) {
                        for (float number = 1.0; number * sheet <= flakes; ++number) {
                            sum += (1.0 - sheet / sheets) * flake(uv, sheet, number);
                        }
                    }
                    return vec4(sum);
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
