/*
 * Builds the home view around a running parade, and ends the two at different moments. Creation
 * goes by dependency: the layout gives the start button, the parade is created on the same layout,
 * the toolbar's height on the screen places the gallery buttons, and the touch watcher needs the
 * toolbar and the buttons it must spare. Only then does the parade start, and a short timer later
 * uncovers the scene. The parade goes as soon as the scene is about to hide, while the network
 * client and the touch watcher last until the scene is destroyed.
 */
#include "front/home/scene_home.h"

#include "car/storage/saved_cars.h"
#include "frame/app.h"
#include "frame/time/animation.h"
#include "front/common/controls.h"
#include "front/home/music_switch.h"
#include "ui/helpers/widget_helper.h"
#include "ui/overlays/loading.h"

namespace tw::front {
namespace {

/// From a corner of the safe area to the centre of the button in it, in sizes of that button.
constexpr double cornerInset = 0.45;
/// How far above the safe area the hidden toolbar's centre lies, in its heights: a tenth of it stays out of sight too.
constexpr double hiddenLift = 0.6;

}  // namespace

void SceneHome::onCreate() {
    sndMgr.startCommonBg();
    const ui::PsdUiManager layout(app, view(), "home");
    DisplayObject& start = layout.registerButton(
        {"home", "start"}, [this](const TouchEvent&) { sndMgr.tap(); },
        [this](const TouchEvent& touch) { leaveBy(*this, *touch.target, SceneInfo::select()); });

    levelScene_.emplace(*this, view().add<Group>(), layout).create();

    // The toolbar must be placed first, because its y is also the y of the gallery buttons.
    Group& toolbar = addToolbar();
    ui::UiButton& gallery = addGalleryButtons(toolbar.y());
    hideOnTouch(toolbar, {gallery, start});
    addTestModeButton();

    levelScene_->start();
    // Until this timer fires, the logo or the loading overlay stays up over the scene.
    timerMgr.setTimeout(100ms, [this, &start] { reveal(start); });
}

void SceneHome::onHide(ScenePhase phase) {
    if (phase != ScenePhase::Will) return;
    // `exit` has to come before `reset`, because the parade holds the physics world until then.
    // The reset also makes a second call harmless.
    if (levelScene_) levelScene_->exit();
    levelScene_.reset();
}

void SceneHome::onDestroy() {
    server_.reset();
    // The watcher is not a child of the view, so it has to be removed by hand.
    if (leftTopButton_) leftTopButton_->removeSelf();
}

Group& SceneHome::addToolbar() {
    auto& toolbar = view().add<MusicSwitch>(*this);
    const Size inset = toolbar.size() * cornerInset;
    toolbar.setPosition({app.screen.L + inset.width, app.screen.T + inset.height});
    // On macOS the toolbar is still made and placed, since the gallery buttons and the touch
    // watcher depend on it.
    toolbar.setVisible(!app.pf.isMacOS());
    return toolbar;
}

void SceneHome::hideOnTouch(Group& toolbar, std::vector<Handle<DisplayObject>> spared) {
    // The toolbar's pictures may not be centred on its origin.
    const Bounds shown = toolbar.contentBounds();
    // The slide moves the origin but must hide the picture. With the origin at y 50, the picture's
    // centre at 60, its height 100 and the safe area's top at 0, the origin goes to -70, which
    // puts the picture's centre at -60 and its lower edge at -10.
    const double offset = shown.center().y - toolbar.y();
    const ui::HiddenTrigger hand =
        ui::addLeftTopHiddenTrigger(app, sndMgr, transMgr, view(), toolbar,
                                    {.toolkit = ui::Toolkit::Older,
                                     .init = toolbar.position(),
                                     .hide = {toolbar.x(), app.screen.T - hiddenLift * shown.height() - offset}});
    // The toolbar's place stays spared while the toolbar is away or on its way back.
    spared.emplace_back(view().add<TouchArea>(shown));
    spared.emplace_back(hand.trigger());
    // The closure keeps its own copy of `hand`, as the watcher goes on calling it after this
    // method has returned.
    leftTopButton_ =
        ui::addScreenHiddenDetect(app, {.hiddenObjects = std::move(spared), .hide = [hand] { hand.hide(); }});
}

ui::UiButton& SceneHome::addGalleryButtons(double y) {
    const auto addButton = [&](std::string_view picture, double inset, ui::ButtonHandler onRelease) -> ui::UiButton& {
        ui::UiButton& button = ui::newButton(
            app, view(),
            {.defaultImage = image(picture), .overScale = 0.98, .onEvent = tapThen(sndMgr, std::move(onRelease))});
        // `inset` counts the button's own widths from the right edge: a button 100 wide with inset
        // 1.3 is placed 130 from it.
        button.setPosition({app.screen.R - inset * button.width(), y});
        return button;
    };
    ui::UiButton& gallery =
        addButton("/scene/home/ui1-hualang-logo.png", cornerInset,
                  [this](const ui::ButtonEvent& event) { leaveBy(*this, event.target, SceneInfo::gallery()); });
    ui::UiButton& online = addButton("/scene/home/ui7-icon-7-1.png", 1.3, [this] { enterOnlineGallery(); });

    // Without saved cars the online button takes the place of the hidden one. The hidden button is
    // still returned, so callers need no null check.
    if (car::SavedCars(app.engine.files).entries().empty()) {
        gallery.setVisible(false);
        online.setX(gallery.x());
    }
    return gallery;
}

void SceneHome::addTestModeButton() {
    // The count lives in the closure and so starts at 0 whenever the scene is created. Testing for
    // equality makes the tenth release act once; later ones only count on.
    const auto count = [this, releases = 0]() mutable {
        if (++releases != releasesForTestMode) return;
        app.config.testMode = true;
        app.log.debug("Test mode is open !!!");
    };
    ui::UiButton& button = ui::newButton(
        app, view(), {.defaultImage = image("/scene/home/ui1-i.png"), .onEvent = ui::pressAndRelease({}, count)});
    button.setPosition({app.screen.R - 0.25 * button.width(), app.screen.B - 0.25 * button.height()});
    button.defaultLook().setVisible(false);
    // An invisible object would otherwise get no touches.
    button.defaultLook().setHitTestable(true);
}

void SceneHome::reveal(DisplayObject& startButton) {
    animation::breath(startButton, 1000ms, 0.1, transMgr);
    // The exchange empties `app.logo`, so the logo is destroyed once, and later visits take the
    // other branch.
    if (const auto logo = std::exchange(app.logo, nullptr)) {
        logo->destroy();
    } else {
        ui::Loading::destroy(app);
    }
}

void SceneHome::enterOnlineGallery() {
    const Handle veil = addVeil(app, view());
    // A failed test lifts the veil so that the child can go on; after a success it stays up while
    // the scene changes. `emplace` destroys the client of an earlier attempt.
    server_.emplace(app).networkTest([this] { app.scenes.gotoScene(SceneInfo::webview(), SceneTransition::forward()); },
                                     [veil] { veil->removeSelf(); });
}

}  // namespace tw::front
