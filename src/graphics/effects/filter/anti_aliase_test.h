/*
 * Draws an animated pattern from `uv`, `texelSize.zw` and `elapsed` alone, reading no input
 * picture. `shade` turns `uv` into a point that runs from -1 to 1, `distanceToLines` finds how far
 * it is from the nearest line, and `outside` turns that distance into a hard or a soft edge.
 */
#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// A test card of seven turning lines: hard-edged on the left, smoothed on the right, and in the lower right smoothed
/// in linear light.
inline EffectDefinition antiAliaseTest() {
    // A line is orange up to 0.04 from its middle and black up to 0.12: at 0.08 the first
    // `outside` gives 0 and blackens the sky, and the second gives 1 and keeps that black. The
    // orange must be mixed in last, or the black would swallow it. In the lower right, blending
    // happens on values raised to 2.2 and is undone after; elsewhere the exponent is 1.
    return {.name = "anti_aliase_test", .isTimeDependent = true, .fragment = R"glsl(
                const vec3 sky = vec3(0.5, 0.85, 0.9);
                const vec3 orange = vec3(1, 0.6, 0);
                const float blurRadius = 0.00525;

                vec2 onCircle(float sevenths, float speed) {
                    float angle = 6.2831 * sevenths / 7.0 + speed * elapsed;
                    return 0.95 * vec2(cos(angle), sin(angle));
                }

                float distanceToLines(vec2 point) {
                    float nearest = 1e20;
                    for (float i = 0.0; i < 7.0; ++i) {
                        vec2 from = onCircle(i, 0.15);
                        vec2 line = onCircle(i + 3.0, 0.2) - from;
                        float along = clamp(dot(point - from, line) / dot(line, line), 0.0, 1.0);
                        nearest = min(nearest, distance(point, from + along * line));
                    }
                    return nearest;
                }

                float outside(float beyondEdge, bool isSmooth) {
                    return isSmooth ? smoothstep(-blurRadius, blurRadius, beyondEdge) : step(0.0, beyondEdge);
                }

                vec4 shade(vec2 uv) {
                    vec2 point = (2.0 * uv - texelSize.zw) / texelSize.zw;
                    bool isRight = point.x >= 0.0;
                    vec3 gamma = vec3(isRight && point.y >= 0.0 ? 2.2 : 1.0);
                    float away = distanceToLines(point * (1.0 + 0.2 * sin(0.4 * elapsed)));

                    vec3 color = pow(max(sky * (1.0 - 0.2 * length(point)), 0.0), gamma);
                    color *= outside(away - 0.12, isRight);
                    color = mix(pow(orange, gamma), color, outside(away - 0.04, isRight));
                    color = pow(color, 1.0 / gamma);

                    vec2 offDivider = smoothstep(0.007, 0.008, abs(point));
                    return vec4(color * offDivider.x * (isRight ? offDivider.y : 1.0), 1);
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
