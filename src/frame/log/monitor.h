#pragma once

#include <string>

#include "runtime/display/group.h"
#include "runtime/display/shapes.h"

// What a developer can put on the screen.
namespace tw::inline frame {

class App;

std::string getMemoryUsage(const App& app);
/// All that lies below the group and is no group itself.
size_t getDisplayObjectsNum(const Group& group);

/// Memory, objects and frames a second, for the rest of the run.
void showMemoryUsageOnScreenTop(App& app);
/// The number of recorded touches, for the rest of the run.
void showTouches(App& app);
/// Replaces the message before it. Nothing is shown unless the log is in debug mode.
void debugOnScreen(App& app, std::string message);
/// Outlines a box of the screen for two seconds.
Rect& rangeDisplay(App& app, const Bounds& box);

}  // namespace tw::inline frame
