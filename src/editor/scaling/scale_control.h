#pragma once

#include "car/views/outline_group.h"
#include "editor/scaling/slider.h"
#include "editor/workbench.h"

namespace tw::editor {

/// The slider above the toolbar, which resizes the wheel or sticker that was dropped last.
class ScaleControl : public Slider {
public:
    /// It starts unseen. `onResized` comes when the child lets go of the knob.
    ScaleControl(Parent parent, Workbench& bench, std::function<void(car::PartView& target)> onResized);

    /// Outlines the part and shows the slider at its size. Does nothing for a brick.
    void setCurrentScaleTarget(car::PartView& part);
    /// Does nothing without a target. Hiding lets go of the target.
    void makeScaleSliderVisible(bool visible);

private:
    void notePose();
    void resize(double sliderValue);

    Workbench& bench_;
    Handle<car::OutlineGroup> target_;
};

}  // namespace tw::editor
