#pragma once

#include "runtime/render/bitmap.h"

namespace tw::bench {

// The picture of the floor: three blended full-screen layers and 500 moving sprites.
inline constexpr int layerCount = 3;
inline constexpr int spriteCount = 500;
inline constexpr PixelSize spritePixels{48, 48};

/// A translucent blob that fades towards its edge.
Bitmap blob(PixelSize size, int shade);

/// Where a sprite is in a round, in pixels.
Vec2 spritePlace(PixelSize screen, int sprite, int round);

}  // namespace tw::bench
