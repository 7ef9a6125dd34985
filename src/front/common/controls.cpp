/*
 * Builds the buttons, the touch-blocking veil and the loading transitions that front scenes share.
 * Releasing a back button runs `leaveBy`, which bounces the control, then `openBehindLoading`,
 * which starts the overlay and changes scene from its callback. A scene built behind the overlay
 * takes it down with `endLoadingAfter`.
 */
#include "front/common/controls.h"

#include "frame/app.h"
#include "frame/display/backgrounds.h"
#include "ui/helpers/widget_helper.h"
#include "ui/overlays/loading.h"

namespace tw::front {

ui::ButtonHandler tapThen(const SoundManager& sndMgr, ui::ButtonHandler onRelease) {
    return ui::pressAndRelease([&sndMgr] { sndMgr.tap(); }, std::move(onRelease));
}

ui::UiButton& addCornerButton(MyScene& scene, Corner corner, const std::string& picture, ui::ButtonHandler onRelease) {
    const Screen& screen = scene.app.screen;
    // The button is placed by its centre. A picture 100 wide sits 40 inside the edge, so 10 of it
    // reach past the safe area.
    const Size inset = scene.app.images.sizeOf(picture) * 0.4;
    const double x = corner == Corner::TopLeft ? screen.L + inset.width : screen.R - inset.width;
    return ui::newButton(scene.app, scene.view(),
                         {.defaultImage = picture,
                          .overScale = 0.95,
                          .type = ui::ButtonType::RUDUButton,
                          .onEvent = tapThen(scene.sndMgr, std::move(onRelease)),
                          .position = {x, screen.T + inset.height}});
}

ui::UiButton& addBackButton(MyScene& scene, SceneDescriptor destination) {
    return addCornerButton(scene, Corner::TopLeft, image("/scene/common/ui2-back-1.png"),
                           [&scene, destination = std::move(destination)](const ui::ButtonEvent& event) {
                               // The captured destination is const here, so every release passes
                               // on a copy and the handler can run again.
                               leaveBy(scene, event.target, destination);
                           });
}

ui::UiButton& addCloseButton(App& app, Group& parent, ui::ButtonHandler onEvent) {
    return ui::newButton(app, parent,
                         {.toolkit = ui::Toolkit::Older,
                          .defaultImage = image("/scene/common/ui7-icon-x.png"),
                          .overScale = 0.95,
                          .onEvent = std::move(onEvent)});
}

DisplayObject& addVeil(App& app, Group& parent, double alpha) {
    Rect& veil = addFullScreenColorBackground(app.screen, parent, Color::grey(0.2, alpha));
    app.touchRecord.addFunctionListener(veil, TOUCH_BLOCKER);
    return veil;
}

void behindLoading(MyScene& scene, Callback callback) {
    // `whileAlive` ties the callback to the view. Callers may capture the scene by reference, and
    // such a callback must not run once the scene has gone.
    ui::Loading::start(scene.app, scene.view().whileAlive(std::move(callback)));
}

void openBehindLoading(MyScene& scene, SceneDescriptor destination) {
    // The closure holds the app and its own destination, so it needs nothing from the scene when
    // it runs.
    behindLoading(scene,
                  [&app = scene.app, destination = std::move(destination)] { app.scenes.gotoScene(destination); });
}

void leaveBy(MyScene& scene, DisplayObject& control, SceneDescriptor destination) {
    ui::releaseAnimate(scene.app, scene.transMgr, control,
                       [&scene, destination = std::move(destination)] { openBehindLoading(scene, destination); });
}

void endLoadingAfter(MyScene& scene, Milliseconds delay) {
    scene.timerMgr.setTimeout(delay, [&app = scene.app] { ui::Loading::destroy(app); });
}

}  // namespace tw::front
