/*
 * Binds each scene type to the name under which the scene helper knows it. Game::start calls this
 * once, before it goes to the first scene, since a scene must have its name by then.
 */
#include "app/scene_table.h"

#include "driving/build_scene.h"
#include "editor/scene_draw.h"
#include "frame/app.h"
#include "front/galleries/scene_gallery.h"
#include "front/home/scene_home.h"
#include "front/online/scene_webview.h"
#include "front/select/scene_level_select.h"
#include "front/select/scene_select.h"
#include "lab/lab_scenes.h"
#include "road/scene_game.h"

namespace tw::app {

void addScenes(SceneHelper& scenes) {
    scenes.add<front::SceneHome>(sceneNames::home);
    scenes.add<front::SceneSelect>(sceneNames::select);
    scenes.add<front::SceneLevelSelect>(sceneNames::levelSelect);
    scenes.add<front::SceneGallery>(sceneNames::gallery);
    scenes.add<front::SceneWebview>(sceneNames::webview);
    scenes.add<editor::SceneDraw>(sceneNames::draw);
    scenes.add<driving::BuildScene>(sceneNames::build);
    scenes.add<road::SceneGame>(sceneNames::game);
    // The lab adds its own scenes to the same helper.
    lab::addLabScenes(scenes);
}

}  // namespace tw::app
