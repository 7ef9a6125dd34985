#pragma once

#include <set>

#include "editor/pages/build_page.h"
#include "editor/pages/step_controller.h"
#include "editor/toolbars/block_toolbar.h"
#include "editor/toolbars/paster_toolbar.h"

namespace tw::editor {

/// The child builds any car: first of bricks and wheels, then with stickers. Every change is recorded.
class FreeBuild final : public BuildPage, private FreeToolbar::Page {
public:
    /// `dataPath` names the document of a saved car to go on with, or is empty. If that cannot be read the board
    /// starts empty, and the saved car is left alone.
    FreeBuild(Parent parent, const Setting& setting, const std::string& dataPath);

private:
    /// Answers whether there is a car on the board now.
    bool reopen(const std::string& dataPath);
    void adoptParts();
    void finishResize(car::PartView& target);
    void prepareTo(StepController::Step step);
    FreeToolbar& currentToolbar() const;
    /// From now on, the controls make way for as long as a finger rests on the empty board.
    void registerRuntimeTouch();

    void hide() override;
    void show() override;
    void setCanGoToNextStep(bool can) override { stepController_->setCanGoToNextStep(can); }

    const bool isReopened_;
    Rules rules_;
    BlockToolbar& blockBar_;
    PasterToolbar& pasterBar_;
    Handle<StepController> stepController_;
    std::set<TouchId> fingersOnBoard_;
};

}  // namespace tw::editor
