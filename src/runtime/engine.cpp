#include "runtime/engine.h"

#include "runtime/host/shader_cache.h"
#include "runtime/host/side_context.h"

namespace tw::inline runtime {
namespace {

FolderLock holdDataFolder(const Files& files) {
    const std::string folder = files.roots().documents.parent_path().string();
    const OwnerFile::Timing timing{.watching = [&] {
        printLine("waiting up to a minute to see whether another copy of the game runs on {}", folder);
    }};
    FolderLock lock = files.lock({"", Directory::Documents}, timing).value();
    if (lock.state() == FolderLock::State::HeldByAnother) {
        throw DataFolderRefused(fmt::format(
            "another copy of the game is running on {}; once it has stopped, the game starts there within a minute",
            folder));
    }
    // Without a lock, nothing would keep a second copy from writing the list of cars over a car that this one had
    // just added.
    if (lock.state() == FolderLock::State::Refused) {
        throw DataFolderRefused(
            fmt::format("the disk of {} takes no locks, so a second copy could lose cars there: "
                        "keep the game's data on another disk with --data",
                        folder));
    }
    return lock;
}

/// The graphics driver keeps its compiled shaders with the game's other caches, not in the user's. A folder that
/// cannot be made is no failure: the driver then keeps nothing.
Window::Options withShaderCache(Window::Options window, const Files& files) {
    if (!window.shaderCache.empty()) return window;
    const FilePath folder{"shaders", Directory::Caches};
    std::ignore = files.makeFolder(folder);
    window.shaderCache = files.roots().caches / folder.name;
    return window;
}

}  // namespace

Engine::Engine(const Options& options)
    : barrier([this](const std::exception& error) { report(error); }),
      random(options.seed),
      files(options.roots),
      dataLock(holdDataFolder(files)),
      window(withShaderCache(options.window, files)),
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
    // Headless runs, the tests' and the driver's, are many and short and draw few frames: threads that compile for
    // a second each would cost them more than they save.
    if (!window.isHeadless()) graphics.allowDrawingAside(sideContextsLikeCurrent(), shaderCacheWriters());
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

void Engine::holdFrames(bool held) {
    // The frame drawn last was not shown.
    if (std::exchange(framesHeld_, held) && !held) stage.invalidate();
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
