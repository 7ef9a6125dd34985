#pragma once

#include <optional>

#include "frame/time/transition_manager.h"

namespace tw::inline frame {

/// A tween that shows or hides. The fields mean what they do in `TweenOptions`.
struct TransParams {
    Milliseconds time{300};
    Milliseconds delay{0};
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Easing easing = Easing::Linear;
    bool delta = false;
    Callback onStart;
    Callback onComplete;
};

/// An object is shown and hidden by turns, and a fresh one accepts either first. In turn, these cancel its tweens,
/// start the new one and answer true; out of turn they do nothing.
bool objectTransIn(Tweener tweener, DisplayObject& target, TransParams params);
bool objectTransOut(Tweener tweener, DisplayObject& target, TransParams params);

}  // namespace tw::inline frame
