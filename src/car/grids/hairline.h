#pragma once

#include "runtime/display/viewport.h"

namespace tw::car {

/// A pixel or two of this screen, in content units.
inline double hairline(const Viewport& viewport) {
    return viewport.visible().height() / viewport.pixels.width;
}

}  // namespace tw::car
