/*
 * Computes crossings, projections, offsets and resampled points for segments, polylines and
 * polygons given as plain Vec2 values. The functions keep no state, so they can be called in any
 * order. Three crossing functions differ in tolerance: two go through the slope form of Graph,
 * which cannot hold a vertical line and so needs verticals split off first, while
 * segmentsIntersection uses the parameters from twoLinesIntersection. The side and offset
 * functions rest on y growing downwards, where a positive cross product means a turn to the right.
 */
#include "frame/math/util.h"

#include <limits>

#include "frame/math/numbers.h"
#include "runtime/base/error.h"
#include "runtime/base/units.h"

namespace tw::inline frame::util {
namespace {

constexpr double slack = 1e-8;

// The ends may come in either order and both count as inside, so between(10, 10, 0) holds. The
// slack is absolute and does not grow with the coordinates.
bool between(double value, double a, double b) {
    return value > std::min(a, b) - slack && value < std::max(a, b) + slack;
}

/// A line that is not vertical.
struct Graph {
    // Divides by the difference in x, so callers must have ruled out a vertical line.
    Graph(Vec2 a, Vec2 b) : through(a), slope((b.y - a.y) / (b.x - a.x)) {}

    Vec2 at(double x) const { return {x, slope * (x - through.x) + through.y}; }
    // Divides by the difference of the slopes, so callers must turn parallel lines away first.
    Vec2 crossing(const Graph& other) const {
        return at((slope * through.x - other.slope * other.through.x - through.y + other.through.y) /
                  (slope - other.slope));
    }

    Vec2 through;
    double slope;
};

/// Of `first` and `second`, the first that lies between `a` and `b`.
std::optional<double> firstBetween(double first, double second, double a, double b) {
    if (between(first, a, b)) return first;
    if (between(second, a, b)) return second;
    return std::nullopt;
}

std::optional<Vec2> crossVertical(Segment vertical, Segment other) {
    // Only the start's x stands for the whole vertical segment, which may lean by up to the slack.
    const Vec2 point = Graph(other.start, other.end).at(vertical.start.x);
    if (!between(point.x, other.start.x, other.end.x)) return std::nullopt;
    if (!between(point.y, vertical.start.y, vertical.end.y)) return std::nullopt;
    return point;
}

Vec2 direction(Vec2 from, Vec2 to) {
    // Coinciding points give a zero vector instead of a division by zero, so a segment without
    // length is not shifted by offsetSegment.
    return from == to ? Vec2{} : (to - from) / distance(from, to);
}

Vec2 rightOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// How far along the line from `a` to `b` the foot of the perpendicular lies.
double footParameter(Vec2 point, Vec2 a, Vec2 b) {
    return a == b ? 0 : dot(point - a, b - a) / dot(b - a, b - a);
}

}  // namespace

std::vector<Vec2> arrayToVector(std::span<const double> flat) {
    std::vector<Vec2> points;
    for (size_t i = 0; i + 1 < flat.size(); i += 2) points.push_back({flat[i], flat[i + 1]});
    return points;
}

std::vector<double> vectorToArray(std::span<const Vec2> points) {
    std::vector<double> flat;
    for (const Vec2 point : points) flat.insert(flat.end(), {point.x, point.y});
    return flat;
}

std::optional<Vec2> findIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // A positive product means that both ends of one segment lie strictly on the same side of the
    // other's line. Zero passes, so touching counts. Parallel segments on different lines also
    // stop here, which leaves only those on one line for the firstBetween branches below.
    if (cross(p4 - p2, p3 - p2) * cross(p4 - p1, p3 - p1) > 0) return std::nullopt;
    if (cross(p1 - p4, p2 - p4) * cross(p1 - p3, p2 - p3) > 0) return std::nullopt;

    if (p1.x == p2.x && p3.x == p4.x) {
        const auto y = firstBetween(p3.y, p4.y, p1.y, p2.y);
        return y ? std::optional(Vec2{p2.x, *y}) : std::nullopt;
    }
    if (p1.x == p2.x) return Graph(p3, p4).at(p2.x);
    const Graph first(p1, p2);
    if (p3.x == p4.x) return first.at(p4.x);

    const Graph second(p3, p4);
    if (first.slope != second.slope) return first.crossing(second);
    // On one line, with x from 0 to 10 for the first segment and 4 to 12 for the second, this
    // picks 4.
    const auto x = firstBetween(p3.x, p4.x, p1.x, p2.x);
    return x ? std::optional(first.at(*x)) : std::nullopt;
}

std::optional<Vec2> detectIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const bool firstVertical = equalToZero(p1.x - p2.x, slack);
    const bool secondVertical = equalToZero(p3.x - p4.x, slack);
    if (firstVertical && secondVertical) return std::nullopt;
    if (firstVertical) return crossVertical({p1, p2}, {p3, p4});
    if (secondVertical) return crossVertical({p3, p4}, {p1, p2});

    const Graph first(p1, p2);
    const Graph second(p3, p4);
    if (equalToZero(first.slope - second.slope, slack)) return std::nullopt;
    const Vec2 point = first.crossing(second);
    // Neither line is vertical here, so a point whose x lies within both segments has its y there
    // too.
    if (!between(point.x, p1.x, p2.x) || !between(point.x, p3.x, p4.x)) return std::nullopt;
    return point;
}

std::optional<Vec2> segmentsIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Parallel lines come back with both parameters infinite, outside 0 to 1, so they need no
    // check of their own.
    const auto [t1, t2] = twoLinesIntersection(a, b, c, d);
    if (!clamp3(t1, 0, 1) || !clamp3(t2, 0, 1)) return std::nullopt;
    return lerp(a, b, t1);
}

LineCrossing twoLinesIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    constexpr double never = std::numeric_limits<double>::infinity();
    // Zero when the directions are parallel or one has no length. For (0,0)-(10,0) and
    // (4,-5)-(4,5) it is 100, t1 is 40 / 100 = 0.4 and t2 is 50 / 100 = 0.5, so they cross at
    // (4,0).
    const double turn = cross(p2 - p1, p4 - p3);
    if (turn == 0) return {never, never};
    return {cross(p4 - p3, p1 - p3) / turn, cross(p2 - p1, p1 - p3) / turn};
}

Projection projectPointLine(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 foot = lerp(a, b, footParameter(point, a, b));
    // The foot is not held to the segment. Both axes are tested because one of them tells nothing
    // when the segment runs along the other.
    return {foot, between(foot.x, a.x, b.x) && between(foot.y, a.y, b.y)};
}

Nearest hit(Vec2 point, Vec2 a, Vec2 b) {
    // For the point (13,4) and the segment (0,0)-(10,0), 1.3 is cut to 1, so the nearest point is
    // the end (10,0) and the squared distance is 9 + 16 = 25.
    const double t = clamp(footParameter(point, a, b), 0, 1);
    const Vec2 nearest = lerp(a, b, t);
    return {dot(point - nearest, point - nearest), nearest, t};
}

Segment offsetSegment(Segment segment, double distance) {
    const Vec2 shift = rightOf(direction(segment.start, segment.end)) * distance;
    return {segment.start + shift, segment.end + shift};
}

double angleAtVectors(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (a == b || c == d) return 0;
    // Rounding can push the cosine just past 1 or -1, where acos would give NaN, hence the clamp.
    return toDegrees(std::acos(clamp(dot(b - a, d - c) / (distance(a, b) * distance(c, d)), -1, 1)));
}

double getSideValue(Vec2 a, Vec2 c, Vec2 d) {
    return cross(d - c, a - c);
}

std::vector<Vec2> zoomPolygon(std::span<const Vec2> polygon, double distance) {
    std::vector<Vec2> moved;
    const size_t count = polygon.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 incoming = direction(polygon[(i + count - 1) % count], polygon[i]);
        const Vec2 outgoing = direction(polygon[i], polygon[(i + 1) % count]);
        const double turn = cross(incoming, outgoing);
        // The corner goes to where its two moved edges meet. At (10,0) in a clockwise square the
        // directions are (1,0) and (0,1), the turn is 1 and the way is (-1,1), so a distance of 1
        // gives (9,1). On a straight run the turn is near zero and cannot be divided by, so the
        // point moves straight to the right.
        const Vec2 way = equalToZero(turn, slack) ? rightOf(outgoing) : (outgoing - incoming) / turn;
        moved.push_back(polygon[i] + way * distance);
    }
    return moved;
}

std::vector<Vec2> linearInterpolation(std::span<const Vec2> polyline, double spacing) {
    // A spacing of zero would make the step zero, and the loop below would never end.
    require(spacing > 0, "points cannot be spaced {} apart", spacing);
    std::vector<Vec2> points;
    for (size_t i = 0; i < polyline.size(); ++i) {
        points.push_back(polyline[i]);
        if (i + 1 == polyline.size() || polyline[i] == polyline[i + 1]) continue;
        const double step = spacing / distance(polyline[i], polyline[i + 1]);
        // Stops short of 1 because the next round adds the corner itself: a 10 long edge at
        // spacing 4 has a step of 0.4 and gives 0, 4, 8 and then 10.
        for (double t = step; t < 1; t += step) points.push_back(lerp(polyline[i], polyline[i + 1], t));
    }
    return points;
}

bool isClockwise(std::span<const Vec2> points) {
    double sum = 0;
    // Sums twice the signed area between each edge and the x axis. Fewer than two points leave it
    // at 0, which counts as not clockwise.
    for (size_t i = 1; i < points.size(); ++i) sum += (points[i].x - points[i - 1].x) * (points[i].y + points[i - 1].y);
    return sum > 0;
}

}  // namespace tw::inline frame::util
