#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/stage.h"
#include "runtime/time/tweens.h"

namespace tw::inline runtime {

enum class ScenePhase { Will, Did };

enum class SceneEffect { None, Fade, FromLeft, FromRight, SlideLeft, SlideRight };

/// One screen of the game. The object is made on the first visit and serves all; the view is new on every visit.
class Scene : public Tracked {
public:
    virtual ~Scene() = default;

    /// From `create` until `destroy` has returned.
    Group& view() const { return *view_; }
    bool hasView() const { return static_cast<bool>(view_); }

protected:
    virtual void create() {}
    virtual void show(ScenePhase) {}
    virtual void hide(ScenePhase) {}
    virtual void destroy() {}

private:
    friend class SceneManager;

    Handle<Group> view_;
};

/// Shows one scene at a time. The scene that is left gets hide (will) before the next is created. With an effect it
/// gets hide (did) and destroy when the effect is over; without one, or when it reopens itself, before the create.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    struct Change {
        SceneEffect effect = SceneEffect::None;
        Milliseconds time{0};
        /// Called with the entered scene just before its `create`, to hand it its parameters.
        std::function<void(Scene&)> prepare;
    };

    SceneManager(Stage& stage, Tweens& tweens);
    ~SceneManager();

    /// The group that holds the scenes' views.
    Group& stage() const { return *views_; }

    void add(const std::string& name, Factory factory);
    bool has(const std::string& name) const { return scenes_.contains(name); }

    /// An unknown name throws and changes nothing. Asked for inside a scene's event, the change follows the one under
    /// way; asked for during an effect, it cuts the effect short. No touch reaches a scene during an effect.
    void gotoScene(const std::string& name, Change change);
    void gotoScene(const std::string& name) { gotoScene(name, Change{}); }

    /// Empty when there is none.
    const std::string& currentName() const { return currentName_; }
    const std::string& previousName() const { return previousName_; }
    Scene* current() const { return current_; }
    bool isChanging() const { return effect_.isActive(); }

    /// Leaves the current scene and forgets every scene and factory. Not from inside a scene's callback.
    void clear();

private:
    struct Entry {
        Factory factory;
        std::unique_ptr<Scene> scene;
    };
    struct Request {
        std::string name;
        Change change;
    };

    void serveRequests();
    void enter(const Request& request);
    void startEffect(SceneEffect effect, Milliseconds time);
    void showEffect(SceneEffect effect, double progress);
    void finishChange();
    void dropLeavingScene();

    Stage& root_;
    Tweens& tweens_;
    Handle<Group> views_;
    std::map<std::string, Entry> scenes_;
    std::deque<Request> requests_;
    std::string currentName_;
    std::string previousName_;
    Scene* current_ = nullptr;
    Scene* leaving_ = nullptr;
    Tween effect_;
    Handle<DisplayObject> shield_;  ///< there for as long as an effect has not been finished
    bool inSceneEvent_ = false;
};

}  // namespace tw::inline runtime
