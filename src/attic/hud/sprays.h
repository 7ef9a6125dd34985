#pragma once

#include "runtime/display/group.h"
#include "runtime/display/sprite.h"

namespace tw::attic {

// Splashes of water. Each waits on its first frame, and plays its sequence "spray" once.

Sprite& createSpray1(Group& parent);
Sprite& createSpray2(Group& parent);
Sprite& createSpray(Group& parent);

}  // namespace tw::attic
