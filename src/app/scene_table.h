#pragma once

#include "frame/scenes/scene_helper.h"

namespace tw::app {

/// Gives every scene of the game its name.
void addScenes(SceneHelper& scenes);

}  // namespace tw::app
