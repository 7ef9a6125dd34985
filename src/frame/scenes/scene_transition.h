/*
 * Pairs a visual effect with its duration, through named constructors, for SceneHelper to pass on
 * to the scene manager.
 */
#pragma once

#include "runtime/scenes/scene_manager.h"

namespace tw::inline frame {

/// How one scene gives way to the next: at once, by default.
struct SceneTransition {
    static constexpr Milliseconds usualTime{300};
    static constexpr Milliseconds slowTime{400};

    // Hands its own default to fade, so forward() and back() take 300 ms while a bare fade() takes
    // 400.
    static constexpr SceneTransition forward(Milliseconds time = usualTime) { return fade(time); }
    static constexpr SceneTransition back(Milliseconds time = usualTime) { return fade(time); }
    static constexpr SceneTransition fromLeft(Milliseconds time = usualTime) { return {SceneEffect::FromLeft, time}; }
    static constexpr SceneTransition fromRight(Milliseconds time = usualTime) { return {SceneEffect::FromRight, time}; }

    static constexpr SceneTransition fade(Milliseconds time = slowTime) { return {SceneEffect::Fade, time}; }
    static constexpr SceneTransition slideLeft(Milliseconds time = slowTime) { return {SceneEffect::SlideLeft, time}; }
    static constexpr SceneTransition slideRight(Milliseconds time = slowTime) {
        return {SceneEffect::SlideRight, time};
    }

    // The constructors above fill the members by position, so the effect must stay ahead of the
    // time.
    SceneEffect effect = SceneEffect::None;
    Milliseconds time{0};
};

}  // namespace tw::inline frame
