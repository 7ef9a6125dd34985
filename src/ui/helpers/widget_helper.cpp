#include "ui/helpers/widget_helper.h"

#include "frame/display/object_note.h"
#include "frame/time/object_trans.h"

namespace tw::ui {
namespace {

/// The tweens for which the screen cover is raised.
struct Bounces {
    std::vector<Tween> tweens;
    Subscription watch;
};

void lowerCoverWhenIdle(ScreenCover& cover) {
    Bounces& bounces = noteOn<Bounces>(cover);
    std::erase_if(bounces.tweens, std::not_fn(&Tween::isActive));
    if (!bounces.tweens.empty()) return;
    bounces.watch.disconnect();
    cover.lower();
}

}  // namespace

void releaseAnimate(App& app, TransitionManager& transMgr, DisplayObject& target, Callback callBack, double outScale,
                    double inScale) {
    ScreenCover& cover = app.screenCover;
    Bounces& bounces = noteOn<Bounces>(cover);
    cover.raise();
    // A cancelled tween tells nobody, and must not leave the screen deaf.
    bounces.watch = app.engine.enterFrame.add([&cover] { lowerCoverWhenIdle(cover); });

    const auto finish = [&cover, callBack = std::move(callBack)] {
        lowerCoverWhenIdle(cover);
        if (callBack) callBack();
    };
    const auto shrink = [&bounces, &transMgr, &target, inScale, finish] {
        bounces.tweens.push_back(transMgr.add(target, {.time = 150ms, .scale = inScale, .onComplete = finish}));
    };
    transMgr.cancel(target);
    bounces.tweens.push_back(
        transMgr.add(target, {.time = 200ms, .scale = outScale, .easing = Easing::OutExpo, .onComplete = shrink}));
}

/// Carried by the hand.
class HiddenTrigger::Slides : public Attachment {
public:
    Slides(DisplayObject& hand, const Screen& screen, TransitionManager& transMgr, Group& buttonGroup, Options options)
        : Attachment(hand),
          transMgr_(transMgr),
          buttonGroup_(buttonGroup),
          options_(options),
          hideY_(screen.T - 0.5 * hand.contentHeight()),
          initY_(screen.T + 0.15 * hand.contentHeight()) {
        hand.setPosition({screen.L + 0.4 * hand.contentWidth(), hideY_});
    }

    void show() {
        if (objectTransOut(transMgr_, object(), {.y = hideY_, .onComplete = [this] { bringGroupIn(); }})) {
            stopChildrenTouch(*buttonGroup_, true);
        }
    }

    void hide() {
        if (!buttonGroup_) return;
        objectTransOut(
            transMgr_, *buttonGroup_,
            {.x = options_.hide.x, .y = options_.hide.y, .onComplete = whileAlive([this] { bringHandIn(); })});
    }

private:
    void bringGroupIn() {
        Group& group = *buttonGroup_;
        const auto arrived = [&group] { stopChildrenTouch(group, false); };
        if (!objectTransIn(transMgr_, group, {.x = options_.init.x, .y = options_.init.y, .onComplete = arrived})) {
            arrived();
        }
    }

    void bringHandIn() {
        const auto arrived = [this] { setStopReceiveTouchEvent(object(), false); };
        if (objectTransIn(transMgr_, object(), {.y = initY_, .onComplete = arrived})) {
            setStopReceiveTouchEvent(object(), true);
        }
    }

    TransitionManager& transMgr_;
    Handle<Group> buttonGroup_;
    Options options_;
    double hideY_;
    double initY_;
};

UiButton& HiddenTrigger::trigger() const {
    return *hand_;
}

void HiddenTrigger::hide() const {
    if (hand_) hand_->attachment<Slides>()->hide();
}

HiddenTrigger addLeftTopHiddenTrigger(App& app, const SoundManager& sndMgr, TransitionManager& transMgr, Group& parent,
                                      Group& buttonGroup, HiddenTrigger::Options options) {
    const auto onEvent = [&sndMgr](const ButtonEvent& event) {
        if (event.phase != ButtonPhase::Press) return;
        sndMgr.tap();
        event.target.attachment<HiddenTrigger::Slides>()->show();
    };
    HiddenTrigger result;
    result.hand_ = newButton(
        app, parent,
        {.toolkit = options.toolkit, .defaultImage = image("/scene/common/ui1-shou.png"), .onEvent = onEvent});
    result.hand_->attach<HiddenTrigger::Slides>(app.screen, transMgr, buttonGroup, options);
    return result;
}

ScreenHiddenDetect::ScreenHiddenDetect(Parent parent, App& app, Options options)
    : TouchArea(parent, app.screen.bounds()), app_(app), options_(std::move(options)) {
    app.touchRecord.addFunctionListener(*this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) begin(event.position);
        if (event.phase == TouchPhase::Ended) release();
        return false;
    });
}

void ScreenHiddenDetect::begin(Vec2 position) {
    handTouch_ = true;
    const auto isHit = [position](const auto& object) { return object && object->contentBounds().contains(position); };
    if (options_.hide && std::ranges::none_of(options_.hiddenObjects, isHit)) options_.hide();
}

void ScreenHiddenDetect::release() {
    app_.log.debug("--------------------- HiddenTouch Ended ---------------------");
    handTouch_ = false;
    if (options_.show) options_.show();
}

ScreenHiddenDetect& addScreenHiddenDetect(App& app, ScreenHiddenDetect::Options options) {
    return app.engine.stage.add<ScreenHiddenDetect>(app, std::move(options));
}

}  // namespace tw::ui
