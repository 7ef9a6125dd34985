#pragma once

#include <optional>
#include <vector>

#include "frame/app.h"
#include "runtime/display/snapshot.h"

namespace tw::lab {

/// A plate on which a finger leaves a chain of red dots. It turns only while a finger is down, and only when it has
/// been given a speed since that came down.
class SpinDisk : public Snapshot {
public:
    SpinDisk(Parent parent, App& app) : Snapshot(parent, {1500, 1500}), app_(app) {}

    void init();
    void rotate(double degrees);
    /// Half the degrees of one frame.
    void setRotateSpeed(int speed) { speed_ = speed; }

private:
    struct Mark {
        Vec2 point;  ///< in the disk's own coordinates
        double counter;
    };

    void onTouch(const TouchEvent& event);
    void enterFrame();
    void record() { marks_.push_back({contentToLocal(*finger_), counter_}); }
    void drawMarks();

    App& app_;
    int speed_ = 1;
    double counter_ = 0;  ///< degrees; runs ahead of the rotation within a frame
    std::vector<Mark> marks_;
    std::optional<Vec2> finger_;  ///< while it is down
    bool hasMoved_ = false;       ///< since the last frame
};

}  // namespace tw::lab
