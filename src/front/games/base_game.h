#pragma once

#include <memory>
#include <string>
#include <vector>

#include "car/courses/course.h"
#include "frame/game_context.h"
#include "frame/scenes/my_scene.h"
#include "runtime/engine.h"

namespace tw::roles {
class Role;
}

namespace tw::front {

/// Something that runs by itself in one group of a scene, with a context and a group of sounds of its own. The scene
/// calls `create`, then `start`, and `exit` when it begins to hide. Nothing may be called after `exit`.
class BaseGame {
public:
    BaseGame(const BaseGame&) = delete;
    BaseGame& operator=(const BaseGame&) = delete;
    virtual ~BaseGame() = default;

    void create();
    /// From here on it pauses and resumes with the application.
    void start();
    void pause();
    void resume();
    void reset() { onReset(); }
    void exit();

    bool isPaused() const { return isPaused_; }
    bool hasRole() const { return !roles.empty(); }
    GameContext& context() const;

    MyScene& scene;
    const Handle<Group> container;
    /// The dynamic sounds whose ids hold this word are the game's.
    const std::string name;
    const std::string courseName;
    const car::Course* const course;  ///< null unless the catalogue has one of that name
    std::vector<Handle<roles::Role>> roles;

protected:
    struct Options {
        std::string name;
        std::string courseName;
        /// For a game whose pieces share more than the plain context holds.
        std::unique_ptr<GameContext> context;
    };

    BaseGame(MyScene& scene, Group& container, Options options);

    // These two come before the context's signal...
    virtual void onCreate() {}
    virtual void onStart() {}
    // ...and these after it.
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onExit() {}

    virtual void onReset() {}
    virtual void onRoleCreated(roles::Role&) {}

    virtual void onSystemSuspend();
    virtual void onSystemResume() { resume(); }

    void addSystemEvent();
    void removeSystemEvent() { systemEvents_.disconnect(); }

    App& app;

private:
    void system(AppEvent event);

    std::unique_ptr<GameContext> context_;
    Subscription systemEvents_;
    bool isPaused_ = false;
};

}  // namespace tw::front
