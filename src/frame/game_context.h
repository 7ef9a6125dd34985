#pragma once

#include <string_view>

#include "frame/signal.h"
#include "frame/time/timer_manager.h"
#include "frame/time/transition_manager.h"

namespace tw::inline frame {

/// One run of a level or of a self-running game. All that the run starts goes through its registries, so ending the
/// run ends it all. Each kind of run derives a context with the things that its pieces share.
class GameContext : public Tracked {
public:
    // The signals. Each is emitted before its operation does anything else.
    static constexpr std::string_view gameCreate = "game_create";
    static constexpr std::string_view gameStart = "game_start";
    static constexpr std::string_view gameSuspend = "game_suspend";
    static constexpr std::string_view gamePause = "game_pause";
    static constexpr std::string_view gameResume = "game_resume";
    static constexpr std::string_view gameExit = "game_exit";

    explicit GameContext(App& app) : app(app), timerMgr(app), transMgr(app) {}
    virtual ~GameContext() = default;

    void onCreate() const { signals.emit(gameCreate); }
    void onStart() const { signals.emit(gameStart); }
    void onSuspend() const { signals.emit(gameSuspend); }
    void onPause();
    void onResume();
    /// Leaves the registries empty, but usable.
    void onExit();

    App& app;
    TimerManager timerMgr;
    TransitionManager transMgr;
    Signal<> signals;
    std::string name;  ///< the prefix of its roles' sound ids; without one they are silent
    bool paused = false;
};

}  // namespace tw::inline frame
