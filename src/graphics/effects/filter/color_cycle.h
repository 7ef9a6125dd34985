#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace tw::graphics::filter {

/// A vertex stage that hands the fragment stage `vec4 cycleColor`: one of the listed colours, the next every second.
inline std::string colorCycleStage(std::string_view colors) {
    return fmt::format(R"glsl(
        const vec4 cycle[] = vec4[]({});
        flat out vec4 cycleColor;

        void prepare() {{
            cycleColor = cycle[int(elapsed) % cycle.length()];
        }}
    )glsl",
                       colors);
}

/// A fragment stage for `colorCycleStage`: the picture's silhouette in the colour of the moment.
inline constexpr char colorCycleSilhouette[] = R"glsl(
                flat in vec4 cycleColor;

                vec4 shade(vec2 uv) {
                    return cycleColor * texture(input0, uv).a;
                }
            )glsl";

}  // namespace tw::graphics::filter
