/*
 * Works on Bezier curves through their control points, which are the only state. Evaluating and
 * subdividing both rest on blendNeighbours, repeated until the points run down. The other
 * operations rewrite the points directly or build a new curve from a flat list.
 */
#include "attic/curves/bezier.h"

#include "frame/math/util.h"
#include "runtime/base/error.h"

namespace tw::attic {
namespace {

void requireOnCurve(double t) {
    // Not a number fails the comparison too, and is refused.
    require(t >= 0 && t <= 1, "t must be in the range [0:1]");
}

/// One round of de Casteljau's construction, which leaves one point fewer.
void blendNeighbours(std::vector<Vec2>& points, double t) {
    // Going upwards in place is sound, as points[i + 1] is still unblended when it is read. At
    // 0.5, the values 0, 4, 8 become 2, 6.
    for (size_t i = 0; i + 1 < points.size(); ++i) points[i] = points[i] * (1 - t) + points[i + 1] * t;
    points.pop_back();
}

/// The control points of the piece before `t`, and then those of the piece after it.
std::vector<Vec2> splitAt(std::vector<Vec2> points, double t) {
    std::vector<Vec2> pieces(2 * points.size());
    for (size_t round = 0; !points.empty(); ++round) {
        // The first points of the rounds make up the piece before, in order, and the last points
        // the piece after, from its end backwards. For 0 and 4 at 0.5, round 0 fills the outer
        // places and round 1 puts 2 in both middle ones: 0, 2, 2, 4.
        pieces[round] = points.front();
        pieces[pieces.size() - 1 - round] = points.back();
        blendNeighbours(points, t);
    }
    return pieces;
}

}  // namespace

Vec2 pointOnBezier(std::vector<Vec2> controlPoints, double t) {
    while (controlPoints.size() > 1) blendNeighbours(controlPoints, t);
    return controlPoints.at(0);
}

Bezier::Bezier(std::span<const double> coordinates) : controlPoints_(util::arrayToVector(coordinates)) {
    require(!controlPoints_.empty(), "a curve needs a control point");
}

std::vector<double> Bezier::controlPolygon(int first, std::optional<int> last) const {
    const int end = last.value_or(degree() + 1);
    require(1 <= first && first <= end && end <= degree() + 1, "the curve has no control points {} to {}", first, end);
    return util::vectorToArray(std::span(controlPoints_).subspan(first - 1, end - first + 1));
}

void Bezier::translate(Vec2 by) {
    for (Vec2& point : controlPoints_) point += by;
}

Vec2 Bezier::eval(double t) const {
    requireOnCurve(t);
    return pointOnBezier(controlPoints_, t);
}

void Bezier::degreeUp() {
    const int n = degree();
    controlPoints_.push_back(controlPoints_.back());
    // Downwards, because each point needs its lower neighbour as it was. From 0 and 3, the copy
    // makes 0, 3, 3, and the one step, with weight 1/2, makes 0, 1.5, 3.
    for (int i = n; i >= 1; --i) controlPoints_[i] = lerp(controlPoints_[i], controlPoints_[i - 1], i / (n + 1.0));
}

Bezier& Bezier::subdivide(double t) {
    requireOnCurve(t);
    controlPoints_ = splitAt(controlPoints_, t);
    return *this;
}

Bezier Bezier::derivation() const {
    std::vector<Vec2> slopes(std::max(degree(), 1));  // a single point stands still
    for (int i = 0; i < degree(); ++i) slopes[i] = (controlPoints_[i + 1] - controlPoints_[i]) * degree();
    return Bezier(util::vectorToArray(slopes));
}

std::vector<double> Bezier::polygon(int k) const {
    Bezier halved = *this;
    for (int round = 0; round < k; ++round) halved.subdivide();
    return halved.controlPolygon();
}

void Bezier::draw(int) const {
    fail("not implemented");
}

}  // namespace tw::attic
