/*
 * Makes pixels of a single key colour fully transparent and passes the rest on.
 */
#pragma once

#include "runtime/render/effect.h"

namespace tw::graphics::filter {

/// The picture without its pixels of one grass green.
inline EffectDefinition colorIgnore() {
    // Dividing by alpha undoes premultiplication, and the test before it avoids dividing by zero.
    // The tolerance is half an 8-bit step, so a red of 101 matches and 102 does not.
    return {.name = "color_ignore", .fragment = R"glsl(
                const vec3 key = vec3(101, 164, 60) / 255.0;
                const vec3 tolerance = vec3(0.5 / 255.0);

                vec4 shade(vec2 uv) {
                    vec4 own = texture(input0, uv);
                    bool isKey = own.a > 0.0 && all(lessThan(abs(own.rgb / own.a - key), tolerance));
                    return isKey ? vec4(0) : own;
                }
            )glsl"};
}

}  // namespace tw::graphics::filter
