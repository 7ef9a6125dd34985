#pragma once

#include "editor/rules/rules.h"
#include "editor/toolbars/part_source.h"

namespace tw::editor {

/// A strip along the foot of the screen, whose parts are dragged by the rules.
/// It lies at the page's origin, so all in it is placed in the screen's coordinates.
class Toolbar : public PartSource {
public:
    /// Where the strip rests.
    struct Strip {
        double shownShare;  ///< of the toolbar's height, above the foot of the safe area
        double left;        ///< its left side, from the safe area's; content units
        double right;       ///< its right side, from the safe area's
        /// How much lower than the strip its list lies, which makes the toolbar that much taller; design units.
        double rowDrop = 0;
    };

    /// The toolbar at rest: its sides and foot, and the top of the strip.
    const Bounds& getBounds() const { return bounds_; }

protected:
    Toolbar(Parent parent, Workbench& bench, Rules& rules, const Strip& strip);

    /// The strip with its lists.
    Group& layoutGroup() const { return layoutGroup_; }
    /// The strip's picture at rest.
    const Bounds& stripBounds() const { return stripBounds_; }

    virtual void onDragBegan(car::PartView& part) = 0;

    Rules& rules_;

private:
    void beginDrag(car::PartView& part, Vec2 finger) final;
    void continueDrag(car::PartView& part, Vec2 finger) final { rules_.move(part, finger); }

    Group& layoutGroup_;
    Bounds stripBounds_;
    Bounds bounds_;
};

}  // namespace tw::editor
