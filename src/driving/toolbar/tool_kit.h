#pragma once

#include "driving/toolbar/kit_bubble.h"
#include "driving/toolbar/placed_prop.h"

namespace tw::driving {

class BuildSoundManager;

/// The selection, and the three buttons that float above it: two that mirror it and one that deletes it.
class ToolKit : public Group {
public:
    /// A deleted prop's icon goes back into `row`.
    ToolKit(Parent parent, App& app, BuildSoundManager& sndMgr, IconRow& row);

    PlacedProp* getTarget() const { return tiedObj_.get(); }
    /// Selecting nothing deletes a prop that has not been put down yet.
    void setTarget(PlacedProp* target);
    void deleteTarget();

    /// It stays hidden while there is no target.
    void setVisibility(bool visible) { setVisible(visible && tiedObj_); }
    /// Moves to just above the target and points at it, and stays wholly on the screen.
    void follow();

private:
    void addButton(App& app, std::string_view picture, double x, Callback onRelease);

    BuildSoundManager& sndMgr_;
    IconRow& row_;
    Bounds screen_;
    KitBubble bubble_;
    TransitionManager transMgr_;
    Handle<PlacedProp> tiedObj_;
};

}  // namespace tw::driving
