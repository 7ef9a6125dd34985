#pragma once

#include "frame/scenes/scene_params.h"
#include "frame/signal.h"
#include "frame/sound/sound_manager.h"
#include "frame/time/timer_manager.h"
#include "frame/time/transition_manager.h"
#include "runtime/scenes/scene_manager.h"

namespace tw::inline frame {

/// A scene of the game. When it starts to hide, its view loses its listeners and its registries are emptied, so
/// nothing of it runs behind the next scene. The object and its members serve every visit; the view serves one.
class MyScene : public Scene {
public:
    explicit MyScene(App& app) : app(app), sndMgr(app), timerMgr(app), transMgr(app) {}

    /// The timers and tweens of the registries.
    void pause();
    void resume();

    App& app;
    /// A scene with sounds of its own also has a manager for those, which it inits and destroys on every visit.
    SoundManager sndMgr;
    TimerManager timerMgr;
    TransitionManager transMgr;
    Signal<> signals;

protected:
    /// Builds this visit's view.
    virtual void onCreate() {}
    virtual void onShow(ScenePhase) {}
    /// In the phase "will" the registries still work, but what it adds to them is cancelled with the rest.
    virtual void onHide(ScenePhase) {}
    /// The view is removed after this.
    virtual void onDestroy() {}

private:
    friend class SceneHelper;

    virtual void takeParams(const SceneParams&) {}

    void create() final;
    void show(ScenePhase phase) final { onShow(phase); }
    void hide(ScenePhase phase) final;
    void destroy() final;
    void stopEverything();
};

/// A scene that is opened with parameters.
template <typename Params>
class SceneWith : public MyScene {
public:
    using MyScene::MyScene;

    /// Those of the latest visit.
    Params info;

private:
    void takeParams(const SceneParams& params) final { info = std::get<Params>(params); }
};

}  // namespace tw::inline frame
