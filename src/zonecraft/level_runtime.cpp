/*
 * Ties the shared level state to the app and numbers default names from 0.
 */
#include "zonecraft/level_runtime.h"

#include "frame/app.h"

namespace tw::zonecraft {

LevelRuntime::LevelRuntime(App& app) : app(app), engine(app.engine) {}

std::string LevelRuntime::untitled(const std::string& kind) {
    return fmt::format("Untitled{}_{}", kind, untitledCounts_[{kind, factories}]++);
}

}  // namespace tw::zonecraft
