#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/base/geometry.h"

/// Plane geometry on segments, polylines and polygons. Left, right and clockwise are as seen on the screen.
namespace tw::inline frame::util {

/// From and to a flat list x1, y1, x2, y2... A number left over is dropped.
std::vector<Vec2> arrayToVector(std::span<const double> flat);
std::vector<double> vectorToArray(std::span<const Vec2> points);

/// Where the segments p1-p2 and p3-p4 meet, touching included. On one line, it is an end of the second that lies
/// within the first.
std::optional<Vec2> findIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
/// The same, but segments that are parallel within a tolerance never meet.
std::optional<Vec2> detectIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
/// The same with no tolerance at all.
std::optional<Vec2> segmentsIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

/// How far along each line the two cross; both infinite for parallel lines.
struct LineCrossing {
    double t1;
    double t2;
};
LineCrossing twoLinesIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

struct Projection {
    Vec2 point;
    bool onSegment;
};
Projection projectPointLine(Vec2 point, Vec2 a, Vec2 b);

struct Nearest {
    double squaredDistance;
    Vec2 point;
    double t;  ///< 0 at the segment's start, 1 at its end
};
/// The point of the segment a-b that is nearest to `point`.
Nearest hit(Vec2 point, Vec2 a, Vec2 b);

struct Segment {
    Vec2 start;
    Vec2 end;
};
/// The segment moved to its right.
Segment offsetSegment(Segment segment, double distance);

/// Between the directions a to b and c to d, in 0 ... 180 degrees; 0 when one has no length.
double angleAtVectors(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
/// Positive when `a` lies right of the direction c to d; twice the area of the triangle.
double getSideValue(Vec2 a, Vec2 c, Vec2 d);

/// Moves every edge to its right, which shrinks a clockwise polygon.
std::vector<Vec2> zoomPolygon(std::span<const Vec2> polygon, double distance);
/// Adds points at that spacing, starting afresh at every corner.
std::vector<Vec2> linearInterpolation(std::span<const Vec2> polyline, double spacing);
/// Clockwise with y pointing UP, so the opposite on the screen. The closing edge counts only if it is listed.
bool isClockwise(std::span<const Vec2> points);

}  // namespace tw::inline frame::util
