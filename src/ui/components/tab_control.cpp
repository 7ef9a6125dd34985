#include "ui/components/tab_control.h"

namespace tw::ui {

TapControl::TapControl(DisplayObject& target, App& app, Options options)
    : Component(target, app), options_(std::move(options)) {
    if (const Group* group = target.asGroup(); group && options_.tabs.empty()) {
        options_.tabs.assign(group->childView().begin(), group->childView().end());
    }
    require(!options_.tabs.empty(), "a tab control needs at least one tab");
    selectTab(options_.currentTab ? *options_.currentTab : *options_.tabs.front());
    previousTab_ = currentTab_;
}

void TapControl::enable() {
    disable();
    for (const Tab& tab : options_.tabs) {
        if (!tab) continue;
        listeners_.emplace_back(tab->touch.add([this, tab](const TouchEvent& event) {
            return event.phase == options_.triggerPhase ? selectTab(*tab) : tab == currentTab_;
        }));
    }
}

bool TapControl::selectTab(DisplayObject& tab) {
    if (currentTab_ == &tab) return true;
    previousTab_ = std::exchange(currentTab_, tab);

    const bool consumed = options_.onTriggered && options_.onTriggered(tab, previousTab_.get());
    if (options_.otherTabsCall) {
        for (const Tab& other : options_.tabs) {
            if (other && other != currentTab_) options_.otherTabsCall(*other, previousTab_.get());
        }
    }
    return consumed;
}

}  // namespace tw::ui
