#pragma once

#include "frame/app.h"
#include "runtime/display/mask.h"

namespace tw::driving {

/// The mask that goes with a picture: "a/b-mask.png" for "a/b.png".
inline Mask maskFor(App& app, std::string_view picture) {
    picture.remove_suffix(std::string_view(".png").size());
    return {.texture = *app.engine.graphics.loadTexture(fmt::format("{}-mask.png", picture))};
}

}  // namespace tw::driving
