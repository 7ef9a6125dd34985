#pragma once

#include "runtime/display/viewport.h"

namespace tw::car {

/// One pixel of this screen, in content units. (A height over a width would be a pixel only on a square screen:
/// four on a tall phone, and less than one on a wide tablet.)
inline double hairline(const Viewport& viewport) {
    return 1 / viewport.pixelsPerUnit();
}

}  // namespace tw::car
