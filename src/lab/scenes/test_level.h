#pragma once

#include <functional>

#include "frame/app.h"

namespace tw::lab {

/// A board of the level numbers 1 to 20, on top of the stage and outside every scene. It removes itself when it is
/// closed or a number is picked, and only then reports the number.
void createTestLevelList(App& app, std::function<void(int level)> callback);

}  // namespace tw::lab
