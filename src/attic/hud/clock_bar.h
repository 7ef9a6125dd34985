#pragma once

#include "attic/hud/draining_bar.h"

namespace tw::attic {

/// A bar that empties under a travelling clock face, as its owner runs it. Times are in frames of 1/60 s.
class ClockBar : public Group {
public:
    ClockBar(Parent parent, Seconds timeLimit);

    void run(double delta);

    double timeLimit() const { return timeLimit_; }
    double timePast() const { return timePast_; }
    /// From the first run after it has emptied.
    bool isStoped() const { return isStoped_; }

private:
    double timeLimit_;
    double timePast_ = 0;
    bool isStoped_ = false;
    Handle<DrainingBar> bar_;
    Handle<DisplayObject> dot_;
};

/// A clock bar that empties over `timeLimit`, centred on the parent's origin.
inline ClockBar& createClock(Group& parent, Seconds timeLimit) {
    return parent.add<ClockBar>(timeLimit);
}

}  // namespace tw::attic
