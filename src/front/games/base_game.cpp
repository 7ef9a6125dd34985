/*
 * Steps a game through its life by pairing the subclass's hooks with signals to its context, while
 * the sounds filed under the game's name are loaded, paused and removed alongside. After `start`,
 * suspend and resume events from the engine lead to the same pausing and resuming.
 */
#include "front/games/base_game.h"

#include "frame/app.h"

namespace tw::front {

// Declaration order matters here: `courseName` is set before the course lookup reads it, and `app`
// before the default context is built from it.
BaseGame::BaseGame(MyScene& scene, Group& container, Options options)
    : scene(scene),
      container(container),
      name(std::move(options.name)),
      courseName(std::move(options.courseName)),
      course(car::findCourse(courseName)),
      app(scene.app),
      context_(options.context ? std::move(options.context) : std::make_unique<GameContext>(app)) {
    require(!name.empty(), "a game needs a name");
    app.sounds.dynamicLoadSounds(name);
    app.log.debug("gameInfo.name {}", name);
}

GameContext& BaseGame::context() const {
    require(context_, "the game {} has exited", name);
    return *context_;
}

void BaseGame::create() {
    onCreate();
    context().onCreate();
}

void BaseGame::start() {
    onStart();
    context().onStart();
    addSystemEvent();
}

void BaseGame::pause() {
    app.sounds.pauseDynamicSounds(name);
    isPaused_ = true;
    context().onPause();
    onPause();
}

void BaseGame::resume() {
    app.sounds.resumeDynamicSounds(name);
    isPaused_ = false;
    context().onResume();
    onResume();
}

// The context is released last because its own `onExit` and the subclass's still need it;
// `context()` throws from then on.
void BaseGame::exit() {
    app.sounds.removeDynamicSounds(name);
    context().onExit();
    onExit();
    removeSystemEvent();
    context_.reset();
}

void BaseGame::onSystemSuspend() {
    context().onSuspend();
    pause();
}

void BaseGame::addSystemEvent() {
    systemEvents_ = app.engine.system.add([this](AppEvent event) { system(event); });
}

void BaseGame::system(AppEvent event) {
    if (event == AppEvent::Suspend) onSystemSuspend();
    if (event == AppEvent::Resume) onSystemResume();
}

}  // namespace tw::front
