#pragma once

#include "frame/settings/screen.h"
#include "frame/touch/touch_record.h"
#include "runtime/display/touch_area.h"

namespace tw::inline frame {

/// An invisible sheet over the safe area that, while it is raised, takes every touch.
class ScreenCover : public TouchArea {
public:
    ScreenCover(Parent parent, const Screen& screen, TouchRecordMgr& touchRecord)
        : TouchArea(parent, screen.size()), touchRecord_(touchRecord) {
        setPosition(screen.center());
    }

    void raise() {
        toFront();
        blocking_ = touchRecord_.addFunctionListener(*this, TOUCH_BLOCKER);
    }

    void lower() {
        toBack();
        blocking_.disconnect();
    }

    bool isRaised() const { return blocking_.connected(); }

private:
    TouchRecordMgr& touchRecord_;
    Subscription blocking_;
};

}  // namespace tw::inline frame
