#pragma once

#include "editor/lists/part_list.h"
#include "editor/workbench.h"

namespace tw::editor {

/// Lists out of which the child pulls parts, and the fingers that drag them: one to a part.
class PartSource : public Group {
public:
    /// Lets the child drag a part that did not come out of these lists.
    void makeDraggable(car::PartView& part);

protected:
    PartSource(Parent parent, Workbench& bench) : Group(parent), bench_(bench) {}

    /// Renders a list, whose icons then give parts.
    void offer(ui::DragableScrollView& list);

    /// Makes the part for an icon, centred on the origin of the bench's `tempGroup`. Null refuses.
    virtual car::PartView* createPart(PartIcon& icon) = 0;
    virtual bool mayDrag() const { return true; }
    virtual void beginDrag(car::PartView& part, Vec2 finger) = 0;
    virtual void onFirstMove(car::PartView& /*part*/, Vec2 /*finger*/) {}
    virtual void continueDrag(car::PartView& part, Vec2 finger) = 0;
    virtual void onDrop(car::PartView& part, Vec2 finger) = 0;

    Workbench& bench_;

private:
    bool drag(car::PartView& part, const TouchEvent& event);
};

}  // namespace tw::editor
