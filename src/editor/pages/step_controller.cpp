/*
 * Slides, fades and swaps the corner buttons as the page changes step. The control moves as soon
 * as a change is asked for, and `step_` follows in onStep, which adjusts the buttons and then
 * tells the page. A change by button goes through swapShow, which blocks touches, slides the
 * buttons out and, after a pause, brings them back and calls onStep.
 */
#include "editor/pages/step_controller.h"

#include "editor/panels/layout_image.h"
#include "frame/display/groups.h"
#include "frame/time/animation.h"
#include "ui/buttons/widget.h"

namespace tw::editor {
namespace {

// Shares of a button's size.
constexpr double cornerInset = 0.35;
// A home button 100 high rests with its centre 35 below the screen's top. Hiding moves it up by
// 0.95 of its height, to 60 above, which leaves its lower edge 10 outside.
constexpr double hiddenLift = 0.6;

constexpr double breathDepth = 0.06;
constexpr Milliseconds breathTime = 800ms;
constexpr Milliseconds fadeTime = 150ms;
constexpr Milliseconds swapPause = 400ms;

}  // namespace

StepController::StepController(Parent parent, App& app, const SoundManager& sndMgr, Options options, Step lastStep)
    : Group(parent),
      app_(app),
      sndMgr_(sndMgr),
      options_(std::move(options)),
      timerMgr_(app),
      transMgr_(app),
      transMgr2_(app),
      control_(static_cast<int>(lastStep)) {
    addStepButtons();
    addHomeBack();
    animation::breath(*go_, breathTime, breathDepth, transMgr2_);
}

void StepController::onRemove() {
    // The detector is made from the app and not added to this group, so it is removed explicitly.
    if (leftTopDetector_) leftTopDetector_->removeSelf();
    // The timeout and the fades capture `this`, so none may be left waiting after removal.
    timerMgr_.cancelAll();
    transMgr_.cancelAll();
    transMgr2_.cancelAll();
}

/// In the top-left corner.
ui::UiButton& StepController::addCornerButton(Group& parent, std::string_view picture, Callback onRelease) {
    auto& button = ui::newButton(app_, parent,
                                 {.defaultImage = image(picture),
                                  .overScale = ui::easyOverScale,
                                  .onEvent = ui::pressAndRelease([this] { sndMgr_.tap(); }, std::move(onRelease))});
    button.setPosition({app_.screen.L + cornerInset * button.width(), app_.screen.T + cornerInset * button.height()});
    return button;
}

void StepController::addStepButtons() {
    backstep_ = addCornerButton(*this, "/scene/common/back1.png", [this] {
        control_.backward();
        swapShow();
    });
    nextstep_ = addCornerButton(*this, "/scene/common/next.png", [this] { delayNext(); });
    nextstep_->setX(app_.screen.R - cornerInset * nextstep_->width());
    nextstep_->setAlpha(0);
    go_ = ui::newNeedToConfirmButton(
        app_, sndMgr_, timerMgr_, *this,
        {.img = layoutImage("ui3-sure-1"), .imgConfirm = layoutImage("ui3-sure-2"), .onRelease = options_.onFinish});
    // Both can share the place: onStep shows "go" only outside the Block step, and the next button
    // is offered only within it.
    go_->setPosition(nextstep_->position());

    backstep_->setVisible(false);
    nextstep_->setVisible(false);
    go_->setVisible(false);
    drawers_.emplace_back(*backstep_, transMgr_, Vec2{-backstep_->width(), 0});
    drawers_.emplace_back(*nextstep_, transMgr_, Vec2{nextstep_->width(), 0});
    drawers_.emplace_back(*go_, transMgr_, Vec2{go_->width(), 0});
}

void StepController::addHomeBack() {
    auto& homeGroup = add<Group>();
    ui::UiButton& home = addCornerButton(homeGroup, "/scene/common/ui2-back-1.png", options_.onHomeBack);
    // Measured while the button is in its shown place. The area belongs to the controller and not
    // to homeGroup, so it stays there when the group slides away.
    auto& shownArea = add<TouchArea>(home.contentBounds());
    const Vec2 hidden{0, -(cornerInset + hiddenLift) * home.height()};

    auto& triggerParent = add<Group>();
    backTrigger_ = ui::addLeftTopHiddenTrigger(app_, sndMgr_, transMgr_, triggerParent, homeGroup,
                                               {.toolkit = ui::Toolkit::Newer, .hide = hidden});
    drawers_.emplace_back(triggerParent, transMgr_, Vec2{0, -triggerParent.height()});
    leftTopDetector_ = ui::addScreenHiddenDetect(
        app_, {.hiddenObjects = {backTrigger_.trigger(), shownArea}, .hide = [this] { backTrigger_.hide(); }});
    backTrigger_.hide();
}

void StepController::setCanGoToNextStep(bool can) {
    const bool shown = can && step_ == Step::Block;
    // A fade-in needs the button visible from the start, while a fade-out hides it only on
    // completion.
    if (shown) nextstep_->setVisible(true);
    // Stops an older fade of this button, which would work against the new one. The breathing of
    // "go" on the same manager goes on.
    transMgr2_.cancel(*nextstep_);
    transMgr2_.add(*nextstep_, {.time = fadeTime, .alpha = shown ? 1 : 0, .onComplete = [this, shown] {
                                    nextstep_->setVisible(shown);
                                }});
}

void StepController::setCurrentStep(Step step, bool trigger) {
    control_.setStep(static_cast<int>(step));
    step_ = getCurrentStep();
    if (trigger) onStep();
}

void StepController::next() {
    control_.forward();
    onStep();
}

void StepController::delayNext() {
    // When Block is left, getCurrentStep answers Attach from here on, while
    // isTargetStep(Step::Block) stays true for the 400 ms until onStep.
    control_.forward();
    swapShow();
}

void StepController::swapShow() {
    stopTouch(true);
    // Ends the touches that began before the blocker was there.
    cancelAllTouchEvent(parent());
    hide();
    timerMgr_.setTimeout(swapPause, [this] {
        show();
        stopTouch(false);
        onStep();
    });
}

void StepController::onStep() {
    // Has to come first, because setCanGoToNextStep reads `step_`.
    step_ = getCurrentStep();
    const bool isBlock = step_ == Step::Block;
    setCanGoToNextStep(control_.canForward());
    backstep_->setVisible(control_.canBackward());
    go_->setVisible(!isBlock);
    backTrigger_.hide();
    backTrigger_.trigger().setVisible(isBlock);
    // Comes last, so that the page can replace the answer of canForward with its own check.
    if (options_.onStep) options_.onStep(step_);
}

void StepController::hide() {
    for (const Drawer& drawer : drawers_) drawer.hide();
}

void StepController::show(Milliseconds delay) {
    for (const Drawer& drawer : drawers_) drawer.show({.delay = delay});
}

void StepController::stopTouch(bool stop) {
    // The old blocker goes first, so repeated calls do not pile up areas.
    if (blocker_) blocker_->removeSelf();
    if (!stop) return;
    blocker_ = add<TouchArea>(app_.screen.bounds());
    app_.touchRecord.addFunctionListener(*blocker_, TOUCH_BLOCKER);
}

}  // namespace tw::editor
