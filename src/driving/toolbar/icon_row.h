#pragma once

#include <vector>

#include "driving/level/level_document.h"
#include "frame/time/transition_manager.h"
#include "ui/lists/dragable_scroll_view.h"

namespace tw::driving {

/// Stands in the toolbar for one item that the child has to place. It is hidden while that is in the level.
class PropIcon : public Group {
public:
    PropIcon(Parent parent, App& app, const ItemRecord& record);

    const ItemRecord record;
    double initWidth = 0;  ///< in the row's units
    double initPosX = 0;   ///< where it rests, even while it is on its way there
};

/// The toolbar's scrolling row of icons, which closes up behind one that leaves.
class IconRow : public ui::DragableScrollView {
public:
    IconRow(Parent parent, App& app, Size size, const std::vector<ItemRecord>& items);

    // Each does nothing when the icon is already so.
    void hideIcon(PropIcon& icon) { setShown(icon, false); }
    void showIcon(PropIcon& icon) { setShown(icon, true); }

private:
    void setShown(PropIcon& icon, bool shown);
    bool overflows() const;
    void settle();

    TransitionManager transMgr_;
    std::vector<PropIcon*> icons_;  ///< descendants
    double restX_ = 0;              ///< of the row, scrolled to its start
};

}  // namespace tw::driving
