#pragma once

#include <vector>

#include "ui/components/component.h"

namespace tw::ui {

/// A row of tabs, of which one is current.
class TapControl : public Component {
public:
    using Tab = Handle<DisplayObject>;

    struct Options {
        std::vector<Tab> tabs;  ///< default: the target's children
        TouchPhase triggerPhase = TouchPhase::Began;
        /// A tab has become current; the answer is whether the touch is consumed. Both callbacks also run, with no
        /// previous tab, while the component is made.
        std::function<bool(DisplayObject& current, DisplayObject* previous)> onTriggered;
        std::function<void(DisplayObject& other, DisplayObject* previous)> otherTabsCall;
        Tab currentTab;  ///< default: the first
    };

    TapControl(DisplayObject& target, App& app, Options options);

    void enable() override;
    void disable() override { listeners_.clear(); }

    /// Acts as a touch on the tab, and answers whether that would be consumed.
    bool selectTab(DisplayObject& tab);
    Tab getCurrentTab() const { return currentTab_; }
    Tab getPreviousTab() const { return previousTab_; }

private:
    Options options_;
    Tab currentTab_;
    Tab previousTab_;
    std::vector<Subscription> listeners_;
};

}  // namespace tw::ui
