#pragma once

#include <string>
#include <string_view>

namespace tw::graphics {

/// Gives a stage `float ringMean(uv, reach)`: the first picture's mean alpha at the eight points `reach` texels
/// around `uv`.
inline std::string withRingMean(std::string_view stage) {
    std::string source = R"glsl(
        float ringMean(vec2 uv, float reach) {
            const vec2 ring[] = vec2[](vec2(-1, -1), vec2(0, -1), vec2(1, -1), vec2(-1, 0),
                                       vec2(1, 0), vec2(-1, 1), vec2(0, 1), vec2(1, 1));
            float sum = 0.0;
            for (int i = 0; i < ring.length(); ++i) sum += texture(input0, uv + ring[i] * reach * texelSize.xy).a;
            return sum / 8.0;
        }
    )glsl";
    return source.append(stage);
}

}  // namespace tw::graphics
