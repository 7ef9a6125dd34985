#pragma once

#include "editor/lists/part_list.h"
#include "editor/rules/rules.h"
#include "editor/workbench.h"

namespace tw::editor {

/// A strip along the foot of the screen, out of whose lists the child pulls parts, and the fingers that drag them.
/// It lies at the page's origin, so all in it is placed in the screen's coordinates.
class Toolbar : public Group {
public:
    /// The strip at rest.
    const Bounds& getBounds() const { return bounds_; }

    /// Lets the child drag a part that did not come out of this toolbar.
    void makeDraggable(car::PartView& part);

protected:
    /// `shownShare` of the strip's height is above the foot of the safe area.
    Toolbar(Parent parent, Workbench& bench, Rules& rules, double shownShare);

    /// The strip with its lists.
    Group& layoutGroup() const { return layoutGroup_; }
    /// Renders a list of the strip, whose icons then give parts.
    void offer(ui::DragableScrollView& list);

    /// Makes the part for an icon, centred on the origin of the bench's `tempGroup`. Null refuses.
    virtual car::PartView* createPart(PartIcon& icon) = 0;
    virtual bool mayDrag() const { return true; }
    virtual void onDragBegan(car::PartView& part) = 0;
    virtual void onFirstMove(car::PartView& /*part*/, Vec2 /*finger*/) {}
    virtual void onDrop(car::PartView& part, Vec2 finger) = 0;

    Workbench& bench_;
    Rules& rules_;

private:
    bool drag(car::PartView& part, const TouchEvent& event);

    Group& layoutGroup_;
    Bounds bounds_;
};

}  // namespace tw::editor
