/*
 * Passes scene changes to the scene manager, with a callback that hands the parameters to the
 * scene, and sorts scene names into places to go back to.
 */
#include "frame/scenes/scene_helper.h"

#include "frame/app.h"
#include "frame/scenes/my_scene.h"

namespace tw::inline frame {

SceneHelper::SceneHelper(App& app) : app_(app), manager_(app.engine.scenes) {}

void SceneHelper::gotoScene(SceneDescriptor descriptor, SceneTransition transition) {
    const auto handOver = [params = std::move(descriptor.params)](Scene& scene) {
        dynamic_cast<MyScene&>(scene).takeParams(params);
    };
    manager_.gotoScene(descriptor.name, {transition.effect, transition.time, handOver});
}

void SceneHelper::setGameBackScene(Which which) {
    const std::string& name = which == Which::Current ? manager_.currentName() : manager_.previousName();
    const auto mentions = [&](std::string_view word) { return name.find(word) != std::string::npos; };
    // Tested first, so a name with both words means the gallery; "app.ui.scene_level_select" gives
    // Select.
    if (mentions("gallery")) {
        gameBackScene_ = BackScene::Gallery;
    } else {
        gameBackScene_ = mentions("select") ? BackScene::Select : BackScene::Home;
    }
}

}  // namespace tw::inline frame
