#pragma once

#include <optional>
#include <vector>

#include "graphics/touch/touch_handler.h"

namespace tw::graphics {

enum class ScrollAxis { Horizontal, Vertical };

/// Slides a list inside its parent: it follows the finger, resists beyond its ends, glides on and springs back.
/// The ends are measured once, from a list at position 0. Touches go on to whatever lies behind.
class ListScroller : public TouchHandler {
public:
    /// An item that a finger is pressing, and that has to let go when the list moves.
    struct FocusChild {
        Timer tapDelay;
        Callback reset;
    };

    ListScroller(DisplayObject& list, App& app, ScrollAxis axis, Callback onMove);

    std::optional<FocusChild> focusChild;

private:
    bool onTouch(const TouchEvent& event) override;
    void onDetach() override;

    void grab(const TouchEvent& event);
    void drag(const TouchEvent& event);
    void letGo();
    void releaseFocusChild();
    /// In units a millisecond.
    void glide(double speed);
    void springBack(Easing easing);
    void stop();

    double along(Vec2 point) const { return axis_ == ScrollAxis::Horizontal ? point.x : point.y; }
    double offset() const { return along(object().position()); }
    void setOffset(double offset);
    bool isInside(double offset) const { return min_ <= offset && offset <= max_; }

    ScrollAxis axis_;
    Callback onMove_;
    double min_ = 0;
    double max_ = 0;
    double grabbedAt_ = 0;              ///< the finger's distance from the list's origin
    std::vector<TouchEvent> moveDots_;  ///< the last two of this drag
    Timer slideAuto_;
};

inline ListScroller& addTableViewTouchListener(App& app, DisplayObject& list, ScrollAxis axis, Callback onMove = {}) {
    return list.attach<ListScroller>(app, axis, std::move(onMove));
}

}  // namespace tw::graphics
