#pragma once

#include "driving/build/level_view.h"
#include "driving/toolbar/tool_kit.h"
#include "frame/time/timer_manager.h"

namespace tw::driving {

/// All that a finger does with props: pulling one out of the row, dragging and dropping it, selecting it by a tap and
/// picking it up by a long press. One finger holds a prop at a time.
class PropPlacer {
public:
    /// A prop that has just been pulled out lies in `overlay`, which must not be moved or scaled.
    PropPlacer(App& app, LevelView& view, IconRow& row, ToolKit& toolKit, BuildSoundManager& sndMgr, Group& overlay);

    /// A finger that came down on a prop has moved on too soon to pick it up. It is reported as beginning anew.
    Listeners<void(const TouchEvent&)> swipe;

    bool isHolding() const { return static_cast<bool>(grip_.prop); }
    /// Switching it off lets go of the prop in hand, and ends the selection.
    void setEnabled(bool enabled);
    /// Once a frame: brings a new prop into the level, and scrolls to keep the selected one in view.
    void update();

private:
    /// A long press until the prop `isFocus`, and a drag from then on.
    struct Grip {
        Handle<PlacedProp> prop;
        TouchId finger = TouchId::None;
        Vec2 last;
        bool hasMoved = false;
    };

    PlacedProp* pullOut(PropIcon& icon);
    bool touch(PlacedProp& prop, const ui::DragEvent& event);
    bool tap(PlacedProp& prop, Vec2 point);
    bool grab(PlacedProp& prop, const ui::DragEvent& event);
    void pickUp(PlacedProp& prop);
    void drag(PlacedProp& prop, Vec2 point);
    void drop(PlacedProp& prop);
    void letGo();
    void keepInView(PlacedProp& prop);

    App& app_;
    LevelView& view_;
    IconRow& row_;
    ToolKit& toolKit_;
    BuildSoundManager& sndMgr_;
    Group& overlay_;
    TimerManager pressTimer_;
    Grip grip_;
    bool enabled_ = false;
};

}  // namespace tw::driving
