#include "ui/helpers/hide_button.h"

#include "frame/time/object_trans.h"
#include "runtime/display/touch_area.h"

namespace tw::ui {
namespace {

constexpr Milliseconds countdownTick = 16ms;
constexpr int countsPerTick = 20;

}  // namespace

HideButton::HideButton(DisplayObject& group, App& app, Options options)
    : Attachment(group), app_(app), options_(std::move(options)) {
    app.touchRecord.addTableListener(
        group, *this, [this](const TouchEvent& event) { return event.phase == TouchPhase::Began && onTouchBegan(); });
    group.setPosition(options_.hide);
    if (options_.onHide) options_.onHide();
}

bool HideButton::onTouchBegan() {
    slide(!shown_);
    return false;
}

void HideButton::slide(bool in) {
    shown_ = in;
    const Vec2 to = in ? options_.appear : options_.hide;
    const Callback& onComplete = in ? options_.onAppearComplete : options_.onHideComplete;
    const auto start = in ? objectTransIn : objectTransOut;
    start(app_.engine.tweens, object(), {.time = options_.time, .x = to.x, .y = to.y, .onComplete = onComplete});
    if (const Callback& decided = in ? options_.onAppear : options_.onHide) decided();
}

AutoHideButton::AutoHideButton(DisplayObject& group, App& app, TimerManager& timerMgr, Options options)
    : HideButton(group, app, std::move(options.slide)), timerMgr_(timerMgr), hideTime_(options.hideTime) {
    if (options.touchHide) setTouchHide();
}

bool AutoHideButton::onTouchBegan() {
    if (isShown()) return true;
    timeOutCount_ = 0;
    countdown_ = timerMgr_.setInterval(countdownTick, [this] { countDown(); });
    slide(true);
    return true;
}

void AutoHideButton::countDown() {
    timeOutCount_ += countsPerTick;
    if (timeOutCount_ <= hideTime_) return;
    countdown_.cancel();
    slide(false);
}

void AutoHideButton::setTouchHide() {
    if (tiedTouchAgent_) return;
    tiedTouchAgent_ = app().engine.stage.add<TouchArea>(app().screen.bounds());
    app().touchRecord.addTableListener(*tiedTouchAgent_, *this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            timeOutCount_ = object().contentBounds().contains(event.position) ? 0 : hideTime_;
        }
        return false;
    });
}

void AutoHideButton::onDetach() {
    countdown_.cancel();
    if (tiedTouchAgent_) tiedTouchAgent_->removeSelf();
}

}  // namespace tw::ui
