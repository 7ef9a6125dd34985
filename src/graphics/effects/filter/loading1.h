#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// A red, a green and a blue blob that circle each other. It moves only while something else keeps the screen
/// redrawing.
inline EffectDefinition loading1() {
    return {.name = "loading1", .fragment = R"glsl(
                const float pi = 3.14159;
                const float blobSize = 0.2;
                const float sharpness = 60.0;

                float blob(vec2 uv, float number) {
                    float ratio = uv.x / max(uv.y, 1e-6);
                    float angle = elapsed + number * 2.0 * pi / 3.0;
                    vec2 center = vec2(sin(angle), cos(angle)) / 10.0 + vec2(0.5 * ratio, 0.5);
                    float away = distance(center, vec2(uv.x * ratio, uv.y)) / blobSize;
                    return 1.0 - min(pow(max(5.0 * away, 1e-6), sharpness * sin(elapsed)), 1.0);
                }

                vec4 shade(vec2 uv) {
                    return vec4(blob(uv, 0.0), blob(uv, 1.0), blob(uv, 2.0), 1);
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
