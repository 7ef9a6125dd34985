#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/display_object.h"
#include "runtime/time/easing.h"
#include "runtime/time/timers.h"

namespace tw::inline runtime {

struct TweenOptions {
    Milliseconds time{500};
    Milliseconds delay{0};  ///< the starting values are read when it has passed

    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;  ///< both axes
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;

    Easing easing = Easing::Linear;
    bool delta = false;  ///< the values are added to the starting ones
    int iterations = 1;  ///< or `forever`

    Callback onStart;
    /// Every step, with the eased fraction of the way: for animating anything else.
    std::function<void(double)> onProgress;
    /// Not called when the tween is cancelled or its object removed.
    Callback onComplete;
};

/// Names a tween. Dropping it leaves the tween running, and using it after the tween's end does nothing.
class Tween {
public:
    Tween() = default;

    /// Not completed, not cancelled, and its object is still there.
    bool isActive() const;
    bool animates(const Tracked& object) const;

    void cancel() const;
    void pause() const;
    void resume() const;

    friend bool operator==(const Tween& a, const Tween& b) {
        return !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
    }

private:
    friend class Tweens;
    struct State;

    std::weak_ptr<State> state_;
};

/// Animates display objects. Several tweens may share an object; on a shared value the later one wins.
class Tweens {
public:
    /// From the object's values to the given ones.
    Tween to(DisplayObject& object, TweenOptions options);
    /// Sets the given values at once, and goes back to those the object had.
    Tween from(DisplayObject& object, TweenOptions options);
    /// Only calls `onProgress`, for as long as `owner` lives.
    Tween run(const Tracked& owner, TweenOptions options);

    /// Cancels every tween of the object.
    void cancel(const Tracked& object);
    void cancelAll();

    void step(const ErrorBarrier& barrier);
    size_t activeCount() const;

private:
    Tween start(const Tracked& owner, DisplayObject* object, TweenOptions options);

    std::vector<std::shared_ptr<Tween::State>> tweens_;
};

}  // namespace tw::inline runtime
