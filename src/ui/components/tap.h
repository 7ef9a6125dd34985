#pragma once

#include <map>

#include "ui/components/component.h"

namespace tw::ui {

/// Tells whether a touch on an item of a scroll list stays a tap. What breaks a tap is not the finger moving but the
/// item being carried away under it. It never consumes a touch.
class Tap : public Component {
public:
    using TapCallback = std::function<void(Tap&)>;

    struct Options {
        Size region{60, 60};  ///< the target may move by half of this
        TapCallback onTapBegan;
        TapCallback onTapEnded;
        TapCallback onTapCancelled;
    };

    Tap(DisplayObject& target, App& app, Options options);

    Listeners<void(Tap&)> onTapBegan;
    Listeners<void(Tap&)> onTapEnded;
    Listeners<void(Tap&)> onTapCancelled;

    void enable() override;
    void disable() override { listener_.disconnect(); }

private:
    struct Watch {
        Vec2 origin;  ///< the target's, when the finger came down
        bool fingerGone = false;
        Timer timer;
    };

    void watch(TouchId id);
    void check(TouchId id);
    void onDetach() override;

    Size region_;
    std::map<TouchId, Watch> watches_;
    Subscription listener_;
};

}  // namespace tw::ui
