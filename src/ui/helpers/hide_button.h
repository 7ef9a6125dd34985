#pragma once

#include "frame/app.h"
#include "frame/time/timer_manager.h"

namespace tw::ui {

/// Slides its object between a shown and a hidden place. It starts hidden, and every touch on it toggles it.
class HideButton : public Attachment {
public:
    struct Options {
        Milliseconds time = 300ms;
        Vec2 appear;
        Vec2 hide;
        Callback onAppear;  ///< a slide has been decided
        Callback onHide;
        Callback onAppearComplete;
        Callback onHideComplete;
    };

    HideButton(DisplayObject& group, App& app, Options options);

    bool isShown() const { return shown_; }

protected:
    App& app() const { return app_; }
    void slide(bool in);
    /// Answers whether the touch is claimed.
    virtual bool onTouchBegan();

private:
    App& app_;
    Options options_;
    bool shown_ = false;
};

/// A `HideButton` that comes in when it is touched and goes out by itself.
class AutoHideButton : public HideButton {
public:
    struct Options {
        HideButton::Options slide;
        /// In counts, of which the countdown makes 20 a tick.
        int hideTime = 4500;
        bool touchHide = false;
    };

    AutoHideButton(DisplayObject& group, App& app, TimerManager& timerMgr, Options options);

    void appear() { onTouchBegan(); }
    void pauseHide() const { countdown_.pause(); }
    void resumeHide() const { countdown_.resume(); }
    void setTimeOutCount(int count) { timeOutCount_ = count; }
    /// From now on a touch inside the group restarts the countdown, and any other ends it.
    void setTouchHide();

private:
    bool onTouchBegan() override;
    void onDetach() override;
    void countDown();

    TimerManager& timerMgr_;
    int hideTime_;
    int timeOutCount_ = 0;
    Timer countdown_;
    Handle<DisplayObject> tiedTouchAgent_;
};

inline HideButton& newHideButton(App& app, DisplayObject& group, HideButton::Options options) {
    return group.attach<HideButton>(app, std::move(options));
}

inline AutoHideButton& newAutoHideButton(App& app, DisplayObject& group, TimerManager& timerMgr,
                                         AutoHideButton::Options options) {
    return group.attach<AutoHideButton>(app, timerMgr, std::move(options));
}

}  // namespace tw::ui
