#pragma once

#include <vector>

#include "runtime/time/tweens.h"

namespace tw::inline frame {

class App;

enum class TransFunc {
    To,    ///< from the object's values to the given ones
    From,  ///< from the given values to the object's
};

/// The tweens of one owner. They are cancelled with it, so their callbacks may capture the owner.
class TransitionManager {
public:
    explicit TransitionManager(App& app);
    TransitionManager(const TransitionManager&) = delete;
    TransitionManager& operator=(const TransitionManager&) = delete;
    ~TransitionManager() { cancelAll(); }

    /// A tween added while the registry is paused runs all the same.
    Tween add(DisplayObject& object, TweenOptions options, TransFunc transFunc = TransFunc::To);
    /// A tween of nothing but its `onProgress`, for as long as `owner` lives.
    Tween run(const Tracked& owner, TweenOptions options);

    /// Every tween that this registry has of the object.
    void cancel(const Tracked& object);
    void cancel(const Tween& tween);
    /// Forgets the tween and lets it run on.
    void remove(const Tween& tween);

    /// Each answers false when there was nothing to do.
    bool cancelAll();
    bool pauseAll();
    bool resumeAll();

    /// How many tweens are neither completed nor cancelled.
    size_t goingOn() const;
    bool paused() const { return paused_; }

private:
    Tween keep(Tween tween);

    Tweens& tweens_;
    std::vector<Tween> kept_;
    bool paused_ = false;
};

/// Where a helper starts its tweens: pass an owner's registry, or `engine.tweens` for tweens that have no owner.
class Tweener {
public:
    Tweener(TransitionManager& transMgr) : transMgr_(&transMgr) {}
    Tweener(Tweens& tweens) : tweens_(&tweens) {}

    Tween to(DisplayObject& object, TweenOptions options) const;
    void cancel(const DisplayObject& object) const;

private:
    TransitionManager* transMgr_ = nullptr;
    Tweens* tweens_ = nullptr;
};

}  // namespace tw::inline frame
