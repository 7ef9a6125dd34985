#pragma once

#include <functional>

#include "frame/app.h"

namespace tw::front {

/// The test mode's board of level numbers, on top of the stage. It removes itself when it is closed or a number is
/// picked, and only then reports the number.
void createTestLevelList(App& app, std::function<void(int level)> callback);

}  // namespace tw::front
