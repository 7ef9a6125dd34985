#pragma once

#include <memory>
#include <string>

#include "zonecraft/level.h"

namespace tw::roles {

/// Loads a level with its physics. `levelDir` stays the level path of every later load.
std::unique_ptr<zonecraft::LoadedLevel> loadLevel(App& app, const std::string& levelDir, const std::string& levelName);

/// Puts an object where the level's sprite of that unique name is, directly beneath it. An unknown name throws.
void addToLevel(const std::string& name, DisplayObject& object, const zonecraft::LoadedLevel& level);

}  // namespace tw::roles
