#include "ui/components/tap.h"

namespace tw::ui {

Tap::Tap(DisplayObject& target, App& app, Options options) : Component(target, app), region_(options.region) {
    addIfGiven(onTapBegan, std::move(options.onTapBegan));
    addIfGiven(onTapEnded, std::move(options.onTapEnded));
    addIfGiven(onTapCancelled, std::move(options.onTapCancelled));

    // The end of the touch usually goes to the list that holds it, and not to the target.
    app.engine.input.afterTouch.add(*this, [this](const TouchEvent& event) {
        if (event.isOver() && watches_.contains(event.id)) watches_[event.id].fingerGone = true;
    });
}

void Tap::enable() {
    listener_ = app().touchRecord.addFunctionListener(target(), [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) watch(event.id);
        return false;
    });
}

void Tap::watch(TouchId id) {
    watches_[id] = {.origin = target().localToContent(),
                    .timer = app().engine.timers.every(10ms, [this, id] { check(id); })};
    onTapBegan.emit(*this);
}

void Tap::check(TouchId id) {
    const Watch& watch = watches_.at(id);
    const bool holds = Bounds::around(watch.origin, region_).contains(target().localToContent());
    if (holds && !watch.fingerGone) return;

    watch.timer.cancel();
    watches_.erase(id);
    (holds ? onTapEnded : onTapCancelled).emit(*this);
}

void Tap::onDetach() {
    disable();
    for (const auto& [id, watch] : watches_) watch.timer.cancel();
}

}  // namespace tw::ui
