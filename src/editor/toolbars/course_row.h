#pragma once

#include "editor/lists/part_list.h"
#include "frame/time/transition_manager.h"

namespace tw::editor {

/// A course's row of icons, which closes up over those whose parts are all on the board.
class CourseRow {
public:
    /// Makes the row in `box` of `parent`. The caller renders `view()`.
    CourseRow(App& app, TransitionManager& transMgr, Group& parent, const Bounds& box,
              const std::vector<std::string>& partNames);

    ui::DragableScrollView& view() const { return view_; }

    /// Answers whether that was a change.
    bool setShown(PartIcon& icon, bool shown);
    bool isEmpty() const { return std::ranges::none_of(list_.icons(), &PartIcon::isVisible); }

private:
    /// Slides the icons to their places, and answers the length that those shown take on the screen.
    double closeUp(PartIcon& changed);
    void keepInReach(double length);

    TransitionManager& transMgr_;
    PartList& list_;
    ui::DragableScrollView& view_;
    const double startX_;  ///< of the list, when its first icon is at the left margin
};

}  // namespace tw::editor
