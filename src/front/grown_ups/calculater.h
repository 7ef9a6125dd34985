#pragma once

#include <string>

#include "frame/sound/sound_manager.h"
#include "frame/time/timer_manager.h"
#include "ui/overlays/trans.h"

namespace tw::front {

/// The parental gate: a small sum that stands before anything meant for a grown-up.
class Calculater : public ui::Trans {
public:
    /// On top of the stage, at full size; `popup` lets it grow out of a button instead. The right answer calls
    /// `onPass` and then `onClose`, the close button only `onClose`.
    static Calculater& createACalculater(App& app, Callback onPass = {}, Callback onClose = {});

    /// Use `createACalculater`.
    Calculater(Parent parent, App& app, Callback onPass, Callback onClose);

    /// The digits that pass.
    const std::string& ask() const { return ask_; }
    /// Clears what was entered.
    void reset();

private:
    void onRemove() override;

    void addQuestion(const Bounds& base);
    void addKeypad(const Bounds& base);
    void addCloseButton(const Bounds& base);
    void enter(int digit);
    void pass();

    SoundManager sndMgr_;
    TimerManager timerMgr_;
    TransitionManager transMgr_;
    Callback onPass_;
    Callback onClose_;
    std::string ask_;
    std::string answer_;
    Handle<Group> answerGroup_;
    Vec2 initPos_;  ///< of the answer group while it is empty
};

}  // namespace tw::front
