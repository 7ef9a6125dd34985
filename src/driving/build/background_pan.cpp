/*
 * Pans the level by the average movement of the fingers held on the background. Each finger's step
 * is divided by their number: with two down, one moving 10 units shifts the view by 5, and both
 * together by 10.
 */
#include "driving/build/background_pan.h"

#include "driving/toolbar/build_toolbar.h"

namespace tw::driving {

BackgroundPan::BackgroundPan(Input& input, LevelView& view, BuildToolbar& toolbar) : view_(view), toolbar_(toolbar) {
    input.touch.add(*this, [this](const TouchEvent& event) { return touch(event); });
    toolbar.placer().swipe.add(*this, [this](const TouchEvent& event) { touch(event); });
    // A finger may lift over anything.
    input.afterTouch.add(*this, [this](const TouchEvent& event) {
        if (event.isOver()) fingers_.erase(event.id);
    });
}

bool BackgroundPan::touch(const TouchEvent& event) {
    const bool standsStill = toolbar_.placer().isHolding();
    if (event.phase == TouchPhase::Began) {
        fingers_[event.id] = event.position;
        if (!standsStill) toolbar_.toolKit().setTarget(nullptr);
    } else if (const auto finger = fingers_.find(event.id); finger != fingers_.end() && !event.isOver()) {
        // The position is updated even while the placer holds something, so the view does not jump
        // when panning is allowed again.
        const Vec2 step = event.position - std::exchange(finger->second, event.position);
        if (!standsStill) view_.pan(step / static_cast<double>(fingers_.size()));
    }
    return !standsStill;
}

}  // namespace tw::driving
