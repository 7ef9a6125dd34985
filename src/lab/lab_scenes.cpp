/*
 * Binds the class of each developer scene to the name under which the scene helper finds it.
 */
#include "lab/lab_scenes.h"

#include "frame/scenes/scene_info.h"
#include "lab/cutting/fitting/outline_scene.h"
#include "lab/cutting/recording/recorder_scene.h"
#include "lab/scenes/aiming_scene.h"
#include "lab/scenes/camera_scene.h"
#include "lab/scenes/hosts.h"
#include "lab/scenes/list_demos.h"
#include "lab/scenes/scene_lists.h"

namespace tw::lab {

void addLabScenes(SceneHelper& scenes) {
    // Most names are read from the same TestSceneInfo functions that navigation uses, as
    // returnToTestHome() does, so the two cannot drift apart. A name written out here must match
    // its callers by hand.
    scenes.add<TestHomeScene>(TestSceneInfo::home().name);
    scenes.add<RecordHomeScene>("app.ui.recorder.record_home");
    scenes.add<CourseMemberScene>(sceneNames::selectNew);
    scenes.add<TestCourseScene>(TestSceneInfo::select().name);
    scenes.add<DragListScene>(TestSceneInfo::sceneDragableScrollView().name);
    scenes.add<RemovablePagerScene>(TestSceneInfo::removeablePagerSlider().name);
    scenes.add<SpinDiskScene>(TestSceneInfo::test1().name);
    scenes.add<SteeringScene>(TestSceneInfo::test2().name);
    scenes.add<MotionShelfScene>(TestSceneInfo::test3().name);
    scenes.add<CraftShelfScene>(TestSceneInfo::test4().name);
    scenes.add<AimingScene>(TestSceneInfo::test_spine().name);
    scenes.add<CameraScene>(TestSceneInfo::testCamera().name);
    scenes.add<OutlineScene>(TestSceneInfo::outline().name);
    // The empty arguments only satisfy the signature; nothing but the name is read from the
    // result.
    scenes.add<recording::RecorderScene>(TestSceneInfo::test5({}, {}, {}, {}).name);
}

}  // namespace tw::lab
