#include "frame/scenes/my_scene.h"

#include "frame/app.h"
#include "frame/display/groups.h"

namespace tw::inline frame {

void MyScene::pause() {
    timerMgr.pauseAll();
    transMgr.pauseAll();
}

void MyScene::resume() {
    timerMgr.resumeAll();
    transMgr.resumeAll();
}

void MyScene::create() {
    app.log.debug("APP:on every scene create");
    onCreate();
}

void MyScene::hide(ScenePhase phase) {
    // A hook that throws must not leave the scene running.
    app.engine.barrier.run([&] { onHide(phase); });
    if (phase != ScenePhase::Will) return;
    removeAllEvent(view());
    stopEverything();
}

void MyScene::destroy() {
    stopEverything();
    onDestroy();
    // Or every sheet that any scene showed would keep its pixels for the whole run: the editor alone has a sheet of
    // bricks for each colour. The next scene's images hold their own.
    app.images.clearLazyLoadedImageSheet();
    app.log.debug("APP:on every scene destroy");
}

void MyScene::stopEverything() {
    signals.clear_all();
    timerMgr.cancelAll();
    transMgr.cancelAll();
}

}  // namespace tw::inline frame
