/*
 * Looks up each pixel in two moving grids and adds the flakes found there, so the cost does not
 * grow with the number of flakes.
 */
#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// Cheaper snow: two drifting grids, a few of whose cells hold a flake. The parameters have no effect, and it moves
/// only while something else keeps the screen redrawing.
inline EffectDefinition snow1() {
    // A cell holds a flake when its hash is at most 0.06, about 6 in 100. `disc` is full up to
    // half its radius and reaches 0 at the radius. A pixel checks only its own cell, so a flake
    // must fit inside it: for layer 0 the size is at most 0.0196 / 0.042, or 0.47 of a cell, and
    // for layer 1 it is 0.6. Above 1 the flakes would be cut off at the cell borders.
    return {.name = "snow1",
            .parameters = {{.name = "numSheets", .slot = 0, .initial = 10, .min = 0, .max = 100},
                           {.name = "numFlakes", .slot = 1, .initial = 40, .min = 0, .max = 1000}},
            .fragment = R"glsl(
                const float speed = 0.3;
                const float filledCells = 0.06;

                float chance(float seed) {
                    return fract(sin(seed) * 43758.5453123);
                }

                float disc(vec2 inCell, float size) {
                    float away = 2.0 * distance(inCell, vec2(0.5)) / size;
                    return clamp(1.0 / max(away, 1e-6) - 1.0, 0.0, 1.0);
                }

                float grid(vec2 point, float spacing, float flakeSize) {
                    vec2 cell = floor(point / spacing);
                    if (chance(cell.x + cell.y * 7.8124861) > filledCells) return 0.0;
                    return disc(fract(point / spacing), (0.5 + 0.5 * chance(cell.y)) * flakeSize / spacing);
                }

                float layer(vec2 point, float number) {
                    float nearness = 0.5 + 0.2 * (number + 1.0);
                    vec2 drift = speed * nearness * vec2(sin(elapsed / 2.0 + number) / 4.0, elapsed);
                    return grid(point + number * vec2(1, 3) + drift, 0.06 * nearness, 0.04 * nearness * nearness);
                }

                vec4 shade(vec2 uv) {
                    vec2 point = vec2(uv.x * texelSize.x / texelSize.y, uv.y);
                    return vec4(layer(point, 0.0) + layer(point, 1.0));
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
