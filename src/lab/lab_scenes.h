#pragma once

#include "frame/scenes/scene_helper.h"

namespace tw::lab {

/// Registers the developer scenes. No scene of the game leads to them: the driver opens them.
void addLabScenes(SceneHelper& scenes);

}  // namespace tw::lab
