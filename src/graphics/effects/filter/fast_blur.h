/*
 * Blurs a picture's alpha along one line: the vertex stage works out four sample positions, and
 * the fragment stage weighs them with the centre into a black shadow.
 */
#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// A black shadow of the picture, blurred along one direction that is given in texels. Reading between texels gives
/// nine of them for the price of five.
inline EffectDefinition fastBlur() {
    // The weights add up to 1 (0.204164 + 2 * 0.304005 + 2 * 0.093913), so solid alpha comes out
    // as exactly `grey`. The odd offsets fall between texels 1 and 2 and between 3 and 4, so they
    // count on linear filtering to blend each pair. Both stages must declare the four varyings
    // alike.
    return {.name = "fast_blur",
            .parameters = {{.name = "widthOffset", .slot = 0, .initial = 1, .min = 0, .max = 1000},
                           {.name = "heightOffset", .slot = 1, .initial = 1, .min = 0, .max = 1000},
                           {.name = "grey", .slot = 2, .initial = 0.3, .min = 0, .max = 1}},
            .vertex = R"glsl(
                out vec2 nearAhead, nearBehind, farAhead, farBehind;

                void prepare() {
                    vec2 stride = vec2(widthOffset, heightOffset) * texelSize.xy;
                    nearAhead = texCoord + 1.407333 * stride;
                    nearBehind = texCoord - 1.407333 * stride;
                    farAhead = texCoord + 3.294215 * stride;
                    farBehind = texCoord - 3.294215 * stride;
                }
            )glsl",
            .fragment = R"glsl(
                in vec2 nearAhead, nearBehind, farAhead, farBehind;

                float alphaAt(vec2 uv) {
                    return texture(input0, uv).a;
                }

                vec4 shade(vec2 uv) {
                    float cover = 0.204164 * alphaAt(uv) +
                                  0.304005 * (alphaAt(nearAhead) + alphaAt(nearBehind)) +
                                  0.093913 * (alphaAt(farAhead) + alphaAt(farBehind));
                    return vec4(0, 0, 0, grey * cover);
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
