/*
 * Creates the build scene's buttons, places them by the screen's edges and switches their
 * visibility. Go and build share one spot, as do the two zooms, and the show methods never offer
 * both of a pair. Stop sits in a group of its own, which can slide off the screen as a whole.
 */
#include "driving/build/build_buttons.h"

#include "frame/app.h"
#include "ui/buttons/widget.h"

namespace tw::driving {

namespace {

/// From a corner of the screen to its button's centre, in sizes of the button.
constexpr Vec2 cornerInset{0.45, 0.4};
/// From go's corner to its neighbours.
constexpr double neighbourInset = 1.2;

ui::UiButton& addButton(MyScene& scene, Group& parent, std::string_view picture, ui::ButtonHandler onRelease,
                        bool normalTouchBounds = false) {
    return ui::newButton(scene.app, parent,
                         {.toolkit = ui::Toolkit::Older,
                          .defaultImage = image(picture),
                          .overScale = ui::easyOverScale,
                          .normalTouchBounds = normalTouchBounds,
                          .onEvent = ui::pressAndRelease([&scene] { scene.sndMgr.tap(); }, std::move(onRelease))});
}

}  // namespace

// goSize_ is measured from go_, so it must stay declared after it: members are initialised in the
// order of their declaration.
BuildButtons::BuildButtons(Parent parent, MyScene& scene, Options options)
    : Group(parent),
      screen_(scene.app.screen),
      go_(addButton(scene, *this, "/scene/build/ui-icon-8.png", options.onGo)),
      build_(addButton(scene, *this, "/scene/build/ui-icon-7.png", options.onBuild)),
      zoomOut_(addButton(scene, *this, "/scene/build/ui-icon-5.png", options.onZoom, true)),
      zoomIn_(addButton(scene, *this, "/scene/build/ui-icon-6.png", options.onZoom, true)),
      goSize_(go_->size()) {
    // The insets are less than half the button, so it reaches a little over the edges: one 100
    // wide has its centre 45 from the right edge, and 5 of it lie outside.
    go_->setPosition({screen_.R - cornerInset.x * goSize_.width, screen_.T + cornerInset.y * goSize_.height});
    build_->setPosition(go_->position());
    addStop(scene, std::move(options.onStop));
    showMode(ModeButton::None);
    hideZoom();
}

void BuildButtons::addStop(MyScene& scene, std::function<void(Vec2)> onStop) {
    Group& corner = add<Group>();
    // The listener gets the button's position in content coordinates, taken at the moment of
    // release.
    const auto release = [onStop = std::move(onStop)](const ui::ButtonEvent& event) {
        onStop(event.target.localToContent());
    };
    ui::UiButton& stop = addButton(scene, corner, "/scene/common/ui4-stop.png", release);
    const Vec2 shown{screen_.L + cornerInset.x * stop.width(), screen_.T + cornerInset.y * stop.height()};
    corner.setPosition(shown);

    // Hidden, the centre lies 0.8 heights above the top edge. That is more than half a height, so
    // nothing sticks out.
    leftTopTrigger_ =
        ui::addLeftTopHiddenTrigger(scene.app, scene.sndMgr, scene.transMgr, *this, corner,
                                    {.init = shown, .hide = {shown.x, screen_.T - 0.8 * corner.height()}});
    leftTopHidden_ = ui::addScreenHiddenDetect(
        scene.app,
        {.hiddenObjects = {stop, leftTopTrigger_.trigger(), go_, zoomIn_, zoomOut_}, .hide = [this] { hideStop(); }});
}

void BuildButtons::onRemove() {
    // It lies on the stage and not in this group, so it would stay behind, with a callback that
    // refers to this object.
    if (leftTopHidden_) leftTopHidden_->removeSelf();
}

void BuildButtons::showMode(ModeButton button) {
    go_->setVisible(button == ModeButton::Go);
    build_->setVisible(button == ModeButton::Build);
}

// Both zooms are moved, so that whichever is shown next appears in the same place. For a go button
// 100 high, whose centre is 40 below the top, they sit at 120 while building.
void BuildButtons::showZoom(bool isZoomedIn, bool isRunning) {
    const Vec2 position{go_->x(), isRunning ? screen_.CY : screen_.T + neighbourInset * goSize_.height};
    zoomOut_->setPosition(position);
    zoomIn_->setPosition(position);
    zoomOut_->setVisible(isZoomedIn);
    zoomIn_->setVisible(!isZoomedIn);
}

void BuildButtons::hideZoom() {
    zoomOut_->setVisible(false);
    zoomIn_->setVisible(false);
}

Vec2 BuildButtons::extraButtonPosition() const {
    // With a go button 100 wide, this is 120 from the right edge, 75 left of go's centre.
    return {screen_.R - neighbourInset * goSize_.width, go_->y()};
}

}  // namespace tw::driving
