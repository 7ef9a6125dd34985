#pragma once

#include "ui/components/button_base.h"

namespace tw::ui {

/// A push button that belongs to one finger at a time and holds it through the touch manager, so that it can share
/// touches with a paged view. A valid release frees every other `RUDUButton` whose filter conflicts.
class RUDUButton : public ButtonBase {
public:
    struct Options {
        double overScale = defaultOverScale;
        std::optional<Size> region;  ///< the hit box; in tap mode the tap box, 200 by 200 by default
        Filter filter;
        /// Tap mode: lets go of a finger that leaves the tap box around where it came down.
        bool tap = false;
        TouchCallback onPress;
        TouchCallback onRelease;
        TouchCallback onEvent;  ///< gets the touches that merely pass over a free button; never in tap mode
    };

    RUDUButton(DisplayObject& target, App& app, Options options);

    void enable() override;
    /// Ends a press in progress without a report.
    void disable() override;

    /// The finger that owns the button.
    std::optional<TouchId> eid() const { return eid_; }

private:
    bool touch(const ManagedTouch& event);
    void press(const TouchEvent& event);
    void finish(const TouchEvent& event);
    void letGo();
    bool isInside(Vec2 point) const;

    Options options_;
    std::optional<TouchId> eid_;
    Vec2 startPos_;  ///< where the finger came down, from the target's origin
    Subscription touchEnds_;
};

}  // namespace tw::ui
