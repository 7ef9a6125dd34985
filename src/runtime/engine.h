#pragma once

#include <chrono>
#include <string>

#include "runtime/audio/audio.h"
#include "runtime/base/console.h"
#include "runtime/base/random.h"
#include "runtime/display/stage.h"
#include "runtime/display/touch_area.h"
#include "runtime/host/desktop.h"
#include "runtime/host/device.h"
#include "runtime/host/window.h"
#include "runtime/input/input.h"
#include "runtime/io/files.h"
#include "runtime/net/http.h"
#include "runtime/physics/physics.h"
#include "runtime/render/graphics.h"
#include "runtime/scenes/scene_manager.h"
#include "runtime/time/clock.h"
#include "runtime/time/timers.h"
#include "runtime/time/tweens.h"

namespace tw::inline runtime {

enum class AppEvent { Start, Exit, Suspend, Resume, Open };

/// Why a game does not start on its data folder: another game holds it, or its disk takes no locks.
class DataFolderRefused : public Error {
public:
    using Error::Error;
};

/// The runtime's services, made from top to bottom and destroyed in reverse, and the step that drives them.
/// One exists at a time.
class Engine {
public:
    struct Options {
        Window::Options window;
        Size content{2048, 2732};
        Files::Roots roots;
        std::filesystem::path photoFolder;
        Platform platform = Platform::Linux;
        Audio::Output audio = Audio::Output::Device;
        bool develop = false;
        uint64_t seed = Random::freshSeed();
    };

    /// Throws `DataFolderRefused` when the data folder cannot be this game's alone.
    explicit Engine(const Options& options);
    ~Engine();

    /// When the game began, before its window opened.
    const std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();

    /// Once a step, after timers, tweens and physics.
    Listeners<void()> enterFrame;
    Listeners<void(AppEvent)> system;
    /// An exception that reached the event loop. It has been logged, and the game goes on.
    Listeners<void(const std::exception&)> unhandledError;

    const ErrorBarrier barrier;
    Clock clock;
    Random random;
    Files files;
    /// One game at a time on a data folder: two would each rewrite the lists that the other had just changed.
    const FolderLock dataLock;
    Window window;
    Device device;
    Desktop desktop;
    /// After the window: a game that has none ends with one line that says why, and nothing of the sound card's.
    Audio audio;
    Http http;
    const Viewport viewport;
    Graphics graphics;
    Stage stage;
    Input input;
    Timers timers;
    Tweens tweens;
    Physics physics;
    SceneManager scenes;

    /// Advances the game by `stepTime`.
    void step();

    /// Draws the stage into the window, without showing it yet.
    /// A frame of the window, which shows a new picture only once its pixels are ready.
    void draw() { graphics.draw(stage, window.pixelSize(), Pictures::WhenReady); }
    /// Shows the frame that `draw` drew, unless frames are held.
    void present() {
        framesHeld_ ? window.finishUnseen() : window.present();
        graphics.notePresented();
    }
    /// While frames are held they are drawn but not shown, and a window that has shown none stays hidden, so that
    /// the first frame to be seen can be a whole picture. Letting them go draws the next frame afresh.
    void holdFrames(bool held);

    /// Tells the game of an event of its life. Suspending cancels live touches.
    void announce(AppEvent event);
    bool isSuspended() const { return suspended_; }

    /// Takes down the scenes, the stage and all that is scheduled, so that nothing refers to the game any more.
    void clear();

private:
    void report(const std::exception& error);

    bool suspended_ = false;
    bool framesHeld_ = false;
    bool reporting_ = false;
};

}  // namespace tw::inline runtime
