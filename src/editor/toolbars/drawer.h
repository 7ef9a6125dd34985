#pragma once

#include "frame/time/object_trans.h"

namespace tw::editor {

/// Slides something between its rest and a place off the screen. A repeated request is ignored, and answers false.
class Drawer {
public:
    struct Slide {
        Milliseconds time{300};
        Milliseconds delay{0};
        Callback onComplete;  ///< lost if the slide is ignored or turned round
    };

    /// The object rests where it is now, and hides `away` from there.
    Drawer(DisplayObject& object, TransitionManager& transMgr, Vec2 away)
        : object_(object), transMgr_(transMgr), rest_(object.position()), hidden_(rest_ + away) {}

    bool show(Slide slide) const { return objectTransIn(transMgr_, object_, towards(rest_, std::move(slide))); }
    bool hide(Slide slide) const { return objectTransOut(transMgr_, object_, towards(hidden_, std::move(slide))); }
    bool show() const { return show(Slide{}); }
    bool hide() const { return hide(Slide{}); }
    /// Before the first slide: puts it out of view at once.
    void startHidden() const { object_.setPosition(hidden_); }

private:
    static TransParams towards(Vec2 goal, Slide slide) {
        return {.time = slide.time,
                .delay = slide.delay,
                .x = goal.x,
                .y = goal.y,
                .onComplete = std::move(slide.onComplete)};
    }

    DisplayObject& object_;
    TransitionManager& transMgr_;
    Vec2 rest_;
    Vec2 hidden_;
};

}  // namespace tw::editor
