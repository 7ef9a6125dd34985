#pragma once

#include "driving/toolbar/prop_placer.h"

namespace tw::driving {

/// The strip along the bottom of the screen with the level's movable props, and the tools for placing them.
/// It starts on its way out of view.
class BuildToolbar : public Group {
public:
    BuildToolbar(Parent parent, App& app, LevelView& view, BuildSoundManager& sndMgr);

    bool doNotNeedToBuild() const { return row_.getList().empty(); }
    ToolKit& toolKit() const { return toolKit_; }
    PropPlacer& placer() { return placer_; }

    /// Props can be touched only while it is in.
    void slideIn();
    void slideOut();

private:
    void slideTo(double y);

    Group& strip_;
    Size stripSize_;
    double screenBottom_;
    IconRow& row_;
    ToolKit& toolKit_;
    PropPlacer placer_;
    TransitionManager transMgr_;
};

}  // namespace tw::driving
