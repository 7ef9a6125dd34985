#pragma once

#include "frame/behaviour/action_manager.h"

namespace tw::lab::role_demo {

/// Makes "idle", "walk", "play", "rest" and "sleep" known to the queue. All that they do is take time and log.
void registerDemoActions(ActionManager& queue);

}  // namespace tw::lab::role_demo
