#pragma once

#include "editor/toolbars/drawer.h"
#include "frame/collections/step_control.h"
#include "frame/time/timer_manager.h"
#include "ui/helpers/widget_helper.h"

namespace tw::editor {

/// The buttons in the editor's top corners: the way home behind its hand, the steps back and forth, and "go".
class StepController : public Group {
public:
    enum class Step { Block = 1, Attach };

    struct Options {
        std::function<void(Step)> onStep;  ///< the page prepares itself for that step
        Callback onFinish;
        Callback onHomeBack;
    };

    /// The sound manager must last for as long as the buttons can be touched.
    StepController(Parent parent, App& app, const SoundManager& sndMgr, Options options, Step lastStep = Step::Attach);

    /// Shows or hides the button that leads on.
    virtual void setCanGoToNextStep(bool can);
    bool checkNextStep() const { return nextstep_->isVisible(); }

    Step getCurrentStep() const { return static_cast<Step>(control_.getStep()); }
    /// Whether the page has been prepared for that step, which during a change is still the old one.
    bool isTargetStep(Step step) const { return step_ == step; }
    bool isStatus(StepControl::Status status) const { return control_.status == status; }
    /// Without `trigger` neither the buttons nor the page learn of it.
    void setCurrentStep(Step step, bool trigger);
    /// Goes on at once.
    void next();
    /// Goes on as the button does.
    void delayNext();

    // Slide the buttons off the screen and back.
    void hide();
    void show(Milliseconds delay = 0ms);
    /// While stopped, no touch reaches what lies behind the buttons, nor the buttons themselves.
    void stopTouch(bool stop);

protected:
    Handle<Group> go_;

private:
    void onRemove() override;
    ui::UiButton& addCornerButton(Group& parent, std::string_view picture, Callback onRelease);
    void addStepButtons();
    void addHomeBack();
    void swapShow();
    void onStep();

    App& app_;
    const SoundManager& sndMgr_;
    Options options_;
    TimerManager timerMgr_;
    TransitionManager transMgr_;   ///< the slides
    TransitionManager transMgr2_;  ///< the breathing and the fades, which go on through a slide
    StepControl control_;
    Step step_ = Step::Block;

    Handle<ui::UiButton> nextstep_;
    Handle<ui::UiButton> backstep_;
    ui::HiddenTrigger backTrigger_;
    std::vector<Drawer> drawers_;
    Handle<DisplayObject> leftTopDetector_;
    Handle<DisplayObject> blocker_;
};

/// A course has one step, so "go" is the button that leads on.
class StepControllerCourse : public StepController {
public:
    StepControllerCourse(Parent parent, App& app, const SoundManager& sndMgr, Options options)
        : StepController(parent, app, sndMgr, std::move(options), Step::Block) {}

    void setCanGoToNextStep(bool can) override { go_->setVisible(can); }
};

}  // namespace tw::editor
