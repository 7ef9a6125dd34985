/*
 * Covers the stage with one touch-blocking picture while scenes change. `start` puts the overlay
 * above the scenes, and `destroy` fades it out and then runs the callbacks. No pointer to the
 * overlay is kept: the entry points look it up among the stage's children through `instance`.
 */
#include "ui/overlays/loading.h"

#include "frame/display/colors.h"
#include "runtime/display/image_rect.h"

namespace tw::ui {
namespace {

constexpr Milliseconds coveredTime = 500ms;
constexpr Milliseconds fadeDelay = 100ms;
constexpr Milliseconds fadeTime = 300ms;

}  // namespace

Loading& Loading::start(App& app, Callback callback) {
    if (Loading* present = instance(app)) return *present;
    app.engine.scenes.stage().toBack();
    Loading& overlay = app.engine.stage.add<Loading>(app);
    if (callback) app.engine.timers.after(coveredTime, std::move(callback));
    return overlay;
}

void Loading::destroy(App& app, Callback callback) {
    if (Loading* overlay = instance(app)) {
        overlay->fadeOut(app, std::move(callback));
    } else if (callback) {
        callback();
    }
}

bool Loading::inLoading(App& app) {
    const Loading* overlay = instance(app);
    // A fading overlay is still on the stage, so it is found here too.
    return overlay && overlay->isVisible();
}

Loading* Loading::instance(App& app) {
    const auto overlays = app.engine.stage.childrenOf<Loading>();
    return overlays.empty() ? nullptr : overlays.front();
}

Loading::Loading(Parent parent, App& app) : Group(parent) {
    setPosition(app.screen.center());
    add<Rect>(app.screen.size()).setFillColor(hexColor("#cdeff8ff"));
    app.images.newImageRect(*this, image("/scene/loading/loading.png")).setScale(0.5);
    app.touchRecord.addFunctionListener(*this, TOUCH_BLOCKER);
}

// A further `destroy` during the fade only adds its callback and does not restart the fade. The
// callbacks run in the order they came, about 400 ms after the first call.
void Loading::fadeOut(App& app, Callback onComplete) {
    if (onComplete) afterFade_.push_back(std::move(onComplete));
    if (fade_.isActive()) return;
    const auto finish = [this] {
        removeSelf();
        for (const Callback& callback : afterFade_) callback();
    };
    fade_ = app.engine.tweens.to(*this, {.time = fadeTime, .delay = fadeDelay, .alpha = 0, .onComplete = finish});
}

}  // namespace tw::ui
