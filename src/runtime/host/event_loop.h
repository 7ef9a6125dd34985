#pragma once

namespace tw::inline runtime {

class Engine;

/// Runs the engine in its window, in real time, until the user closes it.
void runEventLoop(Engine& engine);

}  // namespace tw::inline runtime
