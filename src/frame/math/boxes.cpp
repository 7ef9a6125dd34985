#include "frame/math/boxes.h"

namespace tw::inline frame {
namespace {

/// A box along one axis.
struct Extent {
    double min;
    double max;

    double half() const { return (max - min) / 2; }
    double middle() const { return (min + max) / 2; }
};

double middleInside(Extent box, Extent area) {
    if (box.min < area.min) return area.min + box.half();
    if (box.max > area.max) return area.max - box.half();
    return box.middle();
}

double middleOutside(Extent box, Extent obstacle) {
    const bool before = box.min < obstacle.min || box.middle() < obstacle.middle();
    return before ? obstacle.min - box.half() : obstacle.max + box.half();
}

Vec2 onBothAxes(double (*place)(Extent, Extent), const Bounds& box, const Bounds& other) {
    return {place({box.xMin, box.xMax}, {other.xMin, other.xMax}),
            place({box.yMin, box.yMax}, {other.yMin, other.yMax})};
}

}  // namespace

BoxPlacement clampBoxInToBox(const Bounds& box, const Bounds& area) {
    return {onBothAxes(middleInside, box, area), !checkBoxInBox(box, area)};
}

BoxPlacement rejectBB(const Bounds& box, const Bounds& obstacle) {
    if (!box.overlaps(obstacle)) return {box.center(), false};
    return {onBothAxes(middleOutside, box, obstacle), true};
}

}  // namespace tw::inline frame
