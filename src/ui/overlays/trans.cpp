/*
 * Opens and closes a popup by tweening its body and backdrop. Opening uses `From` tweens, which
 * start at the given values and end at those the parts already have; closing tweens towards
 * `transforms_`, the place and scale kept since the opening. A blocker on top is raised for both.
 * The end of an opening lowers it, while after a close it stays up until the popup is reset or
 * opened again.
 */
#include "ui/overlays/trans.h"

#include "runtime/display/shapes.h"
#include "runtime/display/touch_area.h"

namespace tw::ui {
namespace {

constexpr Color dimmed = Color::grey(0.2, 0.5);
constexpr Milliseconds fadeOutTime = 220ms;

}  // namespace

Trans::Trans(Parent parent, App& app, TransitionManager& transMgr) : Group(parent), app_(app), transMgr_(transMgr) {
    Rect& backdrop = add<Rect>(app.screen.bounds());
    backdrop.setFillColor(dimmed);
    app.touchRecord.addFunctionListener(backdrop, TOUCH_BLOCKER);
    backdrop_ = backdrop;

    selectGroup_ = add<Group>();
    selectGroup_->setPosition(app.screen.center());
}

void Trans::popup(Opening opening) {
    const Transforms stored = transforms();
    const Transforms start{opening.from.value_or(stored.position), opening.scale.value_or(stored.scale)};
    // With only `.from = button`, the body starts at the button with the stored scale but closes
    // towards the stored place, since only both values together replace it.
    transforms_ = opening.from && opening.scale ? start : stored;
    open({.time = opening.time,
          .x = start.position.x,
          .y = start.position.y,
          .scale = start.scale,
          .alpha = 0,
          .easing = opening.easing},
         defaultTime, std::move(opening.onComplete));
}

void Trans::popupWithCallBack(Callback onComplete, std::optional<Vec2> from, std::optional<double> scale) {
    popup({.from = from, .scale = scale, .onComplete = std::move(onComplete)});
}

void Trans::moveIn(Sliding sliding) {
    // Has to be fixed before `open`: with nothing stored, this reads the body's own position,
    // which the tween is about to change.
    transforms_ = transforms();
    const Vec2 from = sliding.from.value_or(transforms_->position);
    open({.time = sliding.time, .x = from.x, .y = from.y, .easing = sliding.easing}, sliding.time,
         std::move(sliding.onComplete));
}

void Trans::open(TweenOptions bodyStart, Milliseconds backdropTime, Callback onComplete) {
    stopReceiveTouchEvent(true);
    bodyStart.onComplete = [this, onComplete = std::move(onComplete)] {
        stopReceiveTouchEvent(false);
        onPopupComplete();
        if (onComplete) onComplete();
    };
    opening_ = transMgr_.add(selectGroup(), std::move(bodyStart), TransFunc::From);
    transMgr_.add(backdrop(), {.time = backdropTime, .alpha = 0}, TransFunc::From);
}

void Trans::onClose(Callback callback, Easing easing) {
    opening_.cancel();  // its end would lower the blocker
    stopReceiveTouchEvent(true);
    transforms_ = transforms();
    // This tween lasts 250 ms and the fades 220, so the callback comes when the popup has already
    // faded out.
    transMgr_.add(selectGroup(), {.time = defaultTime,
                                  .x = transforms_->position.x,
                                  .y = transforms_->position.y,
                                  .scale = transforms_->scale,
                                  .easing = easing,
                                  .onComplete = std::move(callback)});
    transMgr_.add(selectGroup(), {.time = fadeOutTime, .alpha = 0, .easing = Easing::InCirc});
    transMgr_.add(backdrop(), {.time = fadeOutTime, .alpha = 0});
}

void Trans::resetTransforms() {
    stopReceiveTouchEvent(false);
    // The next opening ends at whatever scale and alpha it finds, so a closed body left at alpha 0
    // would stay invisible.
    selectGroup().setScale(1);
    selectGroup().setAlpha(1);
    backdrop().setAlpha(1);
}

void Trans::stopReceiveTouchEvent(bool stop) {
    if (stop && !topBlocker_) {
        topBlocker_ = add<TouchArea>(app_.screen.size());
        topBlocker_->setPosition(contentToLocal(app_.screen.center()));
        app_.touchRecord.addFunctionListener(*topBlocker_, TOUCH_BLOCKER);
    }
    if (!topBlocker_) return;
    topBlocker_->setVisible(stop);
    // Children added since the blocker was last raised would otherwise lie above it.
    if (stop) topBlocker_->toFront();
}

}  // namespace tw::ui
