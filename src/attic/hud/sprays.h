#pragma once

#include "runtime/display/group.h"
#include "runtime/display/sprite.h"

namespace tw::attic {

// Effect sprites. Each waits on its first frame until it is played.

// Splashes of water, which play their sequence "spray" once.
Sprite& createSpray1(Group& parent);
Sprite& createSpray2(Group& parent);
Sprite& createSpray(Group& parent);

/// The burning end of a fuse, which flickers for ever.
Sprite& createSpark(Group& parent);
/// An explosion, which plays once and then reports its end.
Sprite& createBomb(Group& parent);

}  // namespace tw::attic
