#pragma once

#include <optional>

#include "frame/app.h"
#include "frame/time/transition_manager.h"
#include "runtime/display/group.h"

namespace tw::ui {

/// The base of every popup: a dimmed backdrop that takes all touches, and a body that grows out of the control that
/// was pressed and shrinks back into it. Nothing can be pressed while it moves.
///
/// A popup derives from it, fills `selectGroup()` and is opened with `popup({.from = button, .scale = 0.01})`.
class Trans : public Group {
public:
    static constexpr Milliseconds defaultTime = 250ms;
    static constexpr double tinyScale = 0.01;

    /// Where the body comes from, and returns to.
    struct Transforms {
        Vec2 position;
        double scale = tinyScale;
    };

    struct Opening {
        // Each defaults to that of `transforms()`. Given together, they replace them.
        std::optional<Vec2> from;
        std::optional<double> scale;
        Milliseconds time = defaultTime;
        Easing easing = Easing::Linear;
        Callback onComplete;
    };

    struct Sliding {
        std::optional<Vec2> from;
        Milliseconds time = defaultTime;
        Easing easing = Easing::OutElastic;
        Callback onComplete;
    };

    /// Every tween runs in `transMgr`. The constructor does not use it, so it may be a member of the subclass.
    Trans(Parent parent, App& app, TransitionManager& transMgr);

    DisplayObject& backdrop() const { return *backdrop_; }
    /// The body, for the panel and its buttons. It rests at the content centre unless it is moved before opening.
    Group& selectGroup() const { return *selectGroup_; }
    Transforms transforms() const { return transforms_.value_or(Transforms{selectGroup().position()}); }

    void popup(Opening opening);
    void popup() { popup(Opening{}); }
    void popupWithCallBack(Callback onComplete, std::optional<Vec2> from = {}, std::optional<double> scale = {});
    /// Opens by sliding the body in, at full size.
    void moveIn(Sliding sliding);
    /// Closes the popup, which takes no touch from now on. `callback` usually removes it.
    void onClose(Callback callback = {}, Easing easing = Easing::Linear);
    /// Makes a closed popup whole and touchable again. The body stays where it is.
    void resetTransforms();

    /// Raises or lowers the blocker on top of the popup.
    void stopReceiveTouchEvent(bool stop);

protected:
    App& app() const { return app_; }
    /// At the end of every opening, before that call's own `onComplete`.
    virtual void onPopupComplete() {}

private:
    void open(TweenOptions bodyStart, Milliseconds backdropTime, Callback onComplete);

    App& app_;
    TransitionManager& transMgr_;
    Handle<DisplayObject> backdrop_;
    Handle<Group> selectGroup_;
    Handle<DisplayObject> topBlocker_;
    std::optional<Transforms> transforms_;
    Tween opening_;
};

}  // namespace tw::ui
