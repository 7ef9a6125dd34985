#pragma once

#include <optional>
#include <vector>

#include "runtime/base/units.h"
#include "zonecraft/notifications.h"

namespace tw::zonecraft {

/// Which of a sprite's axes is turned along its path. The numbers are the documents'.
enum class PathOrientation { None, X, Y };

/// Moves a sprite along a list of points, past one of them a frame at most. It moves the sprite by differences, so
/// one that is pushed aside follows the path's shape from there.
class ZCPathNode : public Tracked {
public:
    /// What happens on the way and at the ends.
    struct Manner {
        bool isCyclic = false;
        bool restartOtherEnd = false;  ///< cyclic only: jump back to the start instead of travelling back
        bool flipX = false;            ///< cyclic only: mirror the sprite at each end
        bool flipY = false;
        PathOrientation axisOrientation = PathOrientation::None;
    };

    static constexpr Seconds defaultSpeed{0.2};

    /// Runs from the next frame on. The sprite owns it.
    ZCPathNode(std::vector<Vec2> points, ZCSprite& sprite);

    Manner manner;
    bool paused = false;

    /// The time that the whole path takes, shared equally among its steps.
    Seconds speed() const { return speed_; }
    void setSpeed(Seconds speed);
    bool startAtEndPoint() const { return startAtEndPoint_; }
    /// Turning it on reverses the path; turning it off does not reverse it back.
    void setStartAtEndPoint(bool atEnd);
    bool moveWithDelta() const { return moveWithDelta_; }
    /// False puts the sprite on the first point; true leaves it where it is.
    void setMoveUsingDelta(bool relative);

    /// Where the present step starts, from 1.
    int currentPoint() const { return currentPoint_; }
    void restart();

    /// In degrees: -90 to the right, 0 upwards. Absent between equal points.
    static std::optional<double> rotationDegreeFromPoint(Vec2 from, Vec2 to);

private:
    int pointCount() const { return static_cast<int>(points_.size()); }
    Vec2 point(int number) const { return points_[number - 1]; }

    void enterFrame();
    void advance(Seconds passed);
    std::optional<double> heading() const;
    void faceAlongPath();
    void turnAround();

    ZCSprite& sprite_;
    std::vector<Vec2> points_;
    double initialAngle_;
    Seconds speed_ = defaultSpeed;
    Seconds interval_{0.01};
    Seconds elapsed_{};  ///< in the present step
    std::optional<Seconds> lastFrame_;
    std::optional<Vec2> prevPathPosition_;  ///< absent while the sprite stands for whichever point comes first
    int currentPoint_ = 1;
    bool startAtEndPoint_ = false;
    bool moveWithDelta_ = false;
};

}  // namespace tw::zonecraft
