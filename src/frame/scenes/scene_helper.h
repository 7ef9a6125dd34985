#pragma once

#include <memory>
#include <string>

#include "frame/scenes/scene_info.h"
#include "frame/scenes/scene_transition.h"

namespace tw::inline frame {

class App;

/// Every change of scene goes through here.
class SceneHelper {
public:
    enum class Which { Current, Previous };

    explicit SceneHelper(App& app);

    /// Gives a name to a subclass of `MyScene`, which is made from the `App&` on its first visit.
    template <typename SceneClass>
    void add(const std::string& name) {
        manager_.add(name, [&app = app_] { return std::make_unique<SceneClass>(app); });
    }

    /// Throws, and changes nothing, when no scene has that name.
    void gotoScene(SceneDescriptor descriptor, SceneTransition transition = {});

    /// Remembers where to go back to, by the name of that scene.
    void setGameBackScene(Which which);
    /// Home until another is set.
    BackScene getGameBackScene() const { return gameBackScene_; }

private:
    App& app_;
    SceneManager& manager_;
    BackScene gameBackScene_ = BackScene::Home;
};

}  // namespace tw::inline frame
