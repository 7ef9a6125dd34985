#include "runtime/engine.h"

namespace tw::inline runtime {
namespace {

constexpr std::string_view dataLockName = ".lock";

FileLock holdDataFolder(const Files& files) {
    auto lock = files.lock({dataLockName, Directory::Documents});
    require(lock, "another copy of the game is running on {}", files.roots().documents.parent_path().string());
    return std::move(*lock);
}

/// The graphics driver keeps its compiled shaders with the game's other caches, not in the user's.
Window::Options withShaderCache(Window::Options window, const Files::Roots& roots) {
    if (window.shaderCache.empty()) window.shaderCache = roots.caches / "shaders";
    return window;
}

}  // namespace

Engine::Engine(const Options& options)
    : barrier([this](const std::exception& error) { report(error); }),
      random(options.seed),
      files(options.roots),
      dataLock(holdDataFolder(files)),
      window(withShaderCache(options.window, options.roots)),
      device(Device::describe(options.platform, options.develop)),
      desktop(window, files, options.photoFolder),
      audio(files, options.audio),
      viewport{options.content, window.pixelSize()},
      graphics(files, viewport, clock),
      stage(viewport, graphics, barrier),
      input(stage, clock),
      physics(barrier),
      scenes(stage, tweens) {
    device.approximateDpi = window.dotsPerInch().value_or(device.approximateDpi);
    device.displayInches = window.displayInches();
}

Engine::~Engine() {
    clear();
}

void Engine::step() {
    clock.tick();
    http.poll(barrier);
    timers.step(barrier);
    tweens.step(barrier);
    physics.step();
    enterFrame.emitBehind(barrier);
    audio.step(barrier);
    desktop.step(barrier);
    stage.collectRemoved();
    graphics.update();
}

void Engine::announce(AppEvent event) {
    if (event == AppEvent::Suspend || event == AppEvent::Resume) {
        const bool suspending = event == AppEvent::Suspend;
        if (std::exchange(suspended_, suspending) == suspending) return;
        if (suspending) {
            input.cancelAll();
            audio.suspend();
        } else {
            audio.resume();
            stage.invalidate();
        }
    }
    system.emitBehind(barrier, event);
}

void Engine::clear() {
    scenes.clear();
    for (DisplayObject* object : stage.children()) {
        if (object != &scenes.stage()) object->removeSelf();
    }
    stage.offstage().removeChildren();
    physics.stop();
    stage.collectRemoved();

    // With nothing left to run, a step only frees the callbacks.
    timers.cancelAll();
    timers.step(barrier);
    tweens.cancelAll();
    tweens.step(barrier);
    stage.collectRemoved();
}

void Engine::report(const std::exception& error) {
    printLine("[ERROR]unhandled: {}", error.what());
    // A listener that throws in its turn is only logged.
    if (std::exchange(reporting_, true)) return;
    unhandledError.emitBehind(barrier, error);
    reporting_ = false;
}

}  // namespace tw::inline runtime
