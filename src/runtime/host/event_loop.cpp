/*
 * Drives the engine in real time. Each turn takes the waiting SDL events, runs the game steps that
 * the pacer finds due, then draws and presents if a step ran and the stage has changed, or else
 * sleeps until the next step. Events become calls on the engine's input or stage, or announcements
 * to it, with positions turned from window points into the picture's units. A quit event or an
 * untaken back key sets `closed_`, which ends the loop.
 */
#include "runtime/host/event_loop.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "runtime/engine.h"
#include "runtime/host/frame_pacer.h"

namespace tw::inline runtime {
namespace {

constexpr Input::Finger mouseFinger = -1;

class EventLoop {
public:
    explicit EventLoop(Engine& engine) : engine_(engine) {}

    void run() {
        engine_.announce(AppEvent::Start);
        while (!closed_) {
            takeEvents();
            // Only what has changed is drawn, so a still screen costs nothing.
            if (advance() && engine_.stage.needsRedraw()) {
                engine_.draw();
                engine_.present();
            } else {
                // The pacer counts from the last `advance`, so the time spent since then comes
                // off: with 16 ms to go and 5 ms spent, it sleeps 11. A negative span returns at
                // once.
                std::this_thread::sleep_for(pacer_.untilNextStep() - sinceLastFrame());
            }
        }
        engine_.announce(AppEvent::Exit);
    }

private:
    using RealClock = std::chrono::steady_clock;

    Milliseconds sinceLastFrame() const { return RealClock::now() - lastFrame_; }

    // A suspended engine blocks here until an event comes, so no steps run meanwhile. Both
    // conditions are asked again before each event: a quit never waits for another event, and a
    // resumed engine goes back to polling.
    void takeEvents() {
        SDL_Event event;
        while (!closed_ && (engine_.isSuspended() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) handle(event);
    }

    /// Answers whether a step was due.
    bool advance() {
        // One reading ends this span and starts the next, so no time falls between them. After a
        // long wait the pacer still grants four steps at most.
        const auto now = RealClock::now();
        const int steps = pacer_.stepsDue(now - std::exchange(lastFrame_, now));
        for (int i = 0; i < steps; ++i) engine_.step();
        return steps > 0;
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT: handleWindow(event.window); break;
            case SDL_KEYDOWN: handleKey(event.key); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
            case SDL_MOUSEMOTION: engine_.input.move(mouseFinger, fromPoints(event.motion.x, event.motion.y)); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: handleFinger(event.tfinger); break;
            default: break;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: engine_.input.cancelAll(); break;
            case SDL_WINDOWEVENT_MINIMIZED: engine_.announce(AppEvent::Suspend); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: engine_.announce(AppEvent::Resume); break;
            case SDL_WINDOWEVENT_EXPOSED:
            // The window needs its picture again though the game has changed nothing, and `run`
            // skips drawing unless the stage asks for it.
            case SDL_WINDOWEVENT_SIZE_CHANGED: engine_.stage.invalidate(); break;
            default: break;
        }
    }

    /// A back key that the game does not take closes it.
    void handleKey(const SDL_KeyboardEvent& event) {
        if (event.repeat || event.keysym.sym != SDLK_AC_BACK) return;
        if (!engine_.input.key.emitBehind(engine_.barrier, Key::Back)) closed_ = true;
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        if (event.state == SDL_PRESSED) {
            engine_.input.press(mouseFinger, fromPoints(event.x, event.y));
        } else {
            engine_.input.lift(mouseFinger, fromPoints(event.x, event.y));
        }
    }

    void handleFinger(const SDL_TouchFingerEvent& event) {
        // A touch pad reports fingers too, but it already moves the mouse.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL gives touches as fractions of the window, but `fromPoints` takes points: 0.5 across
        // a window 800 wide is 400.
        const Size window = engine_.window.pointSize();
        const Vec2 position = fromPoints(event.x * window.width, event.y * window.height);
        switch (event.type) {
            case SDL_FINGERDOWN: engine_.input.press(event.fingerId, position); break;
            case SDL_FINGERMOTION: engine_.input.move(event.fingerId, position); break;
            default: engine_.input.lift(event.fingerId, position); break;
        }
    }

    /// The picture lies centred in the window, as large as fits.
    Vec2 fromPoints(double x, double y) const {
        const Size window = engine_.window.pointSize();
        const Bounds picture = engine_.viewport.visible();
        // The smaller ratio lets the whole picture fit. A picture of 400 by 400 in a window of 800
        // by 600 gets min(2, 1.5) = 1.5, so a point 150 right of the window's middle lies 100
        // units right of the picture's. Points in the margins fall outside the picture.
        const double pointsPerUnit = std::min(window.width / picture.width(), window.height / picture.height());
        return picture.center() + Vec2{x - window.width / 2, y - window.height / 2} / pointsPerUnit;
    }

    Engine& engine_;
    FramePacer pacer_;
    /// The first step is due at once, so that the first frame is drawn as soon as the game has made it.
    RealClock::time_point lastFrame_ = RealClock::now() - std::chrono::duration_cast<RealClock::duration>(stepTime);
    bool closed_ = false;
};

}  // namespace

void runEventLoop(Engine& engine) {
    EventLoop(engine).run();
}

}  // namespace tw::inline runtime
