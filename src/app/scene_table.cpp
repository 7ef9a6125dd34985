#include "app/scene_table.h"

#include "driving/build_scene.h"
#include "frame/app.h"
#include "frame/scenes/my_scene.h"

namespace tw::app {
namespace {

/// Shows nothing but the end of the splash.
class EmptyHomeScene : public MyScene {
public:
    using MyScene::MyScene;

private:
    void onCreate() override {
        timerMgr.setTimeout(100ms, [this] {
            if (const auto logo = std::exchange(app.logo, nullptr)) logo->destroy();
        });
    }
};

}  // namespace

void addScenes(SceneHelper& scenes) {
    scenes.add<EmptyHomeScene>(sceneNames::home);
    scenes.add<driving::BuildScene>(sceneNames::build);
}

}  // namespace tw::app
