#pragma once

#include <vector>

#include "frame/time/transition_manager.h"
#include "ui/lists/dragable_scroll_view.h"

namespace tw::ui {

/// Makes a horizontal list close up over an item that is hidden, and open again when it returns. From the first
/// change on, the list scrolls only while what is left of it is too long to show.
class ClosingRow {
public:
    /// The list has its content, starts at its leading edge and has not rolled in yet. Its items stand side by side
    /// from the origin of their group, `gap` apart. They and the list must last for as long as this is used.
    /// `widthOf` is the room that an item takes, where that is not all of its width. All are in the group's units.
    ClosingRow(App& app, DragableScrollView& list, double gap,
               const std::function<double(const DisplayObject&)>& widthOf = &DisplayObject::width);

    /// Answers whether that was a change.
    bool setShown(DisplayObject& item, bool shown);
    bool isEmpty() const;
    bool overflows() const;

private:
    struct Slot {
        DisplayObject* item;
        double width;
    };

    /// On the screen, with the gap that follows it.
    double pitchOf(const Slot& slot) const { return (slot.width + gap_) * list_.handleGroup().xScale(); }
    void closeUp(const DisplayObject& changed);
    void keepInReach();

    DragableScrollView& list_;
    TransitionManager transMgr_;
    std::vector<Slot> slots_;
    double gap_;
    double startX_;  ///< of the group, when its first item is at the left margin
};

}  // namespace tw::ui
