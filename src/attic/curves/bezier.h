#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/base/geometry.h"

namespace tw::attic {

/// The point at `t` of the curve of at least one control point. Outside 0 ... 1 it lies beyond the curve's ends.
Vec2 pointOnBezier(std::vector<Vec2> controlPoints, double t);

/// A Bezier curve of any degree. Flat lists run x1, y1, x2, y2...
class Bezier {
public:
    /// Needs at least one point. A number left over is dropped.
    explicit Bezier(std::span<const double> coordinates);

    int degree() const { return static_cast<int>(controlPoints_.size()) - 1; }
    const std::vector<Vec2>& controlPoints() const { return controlPoints_; }
    /// The flat list of the control points from `first` to `last`, counted from 1.
    std::vector<double> controlPolygon(int first = 1, std::optional<int> last = {}) const;

    void translate(Vec2 by);
    /// Throws for a `t` outside 0 ... 1.
    Vec2 eval(double t) const;
    /// The same curve with one more control point.
    void degreeUp();
    /// Takes the control points of the pieces before and after `t`, one after the other. They hug the curve more
    /// closely, but as one list they describe another curve.
    Bezier& subdivide(double t = 0.5);
    Bezier derivation() const;
    /// The control polygon of a copy that has been subdivided at 0.5 `k` times in a row. Each round takes the whole
    /// list as one curve, doubling its points and raising its degree to 2n + 1: a cubic's 4 points become 32 at `k` 3.
    std::vector<double> polygon(int k = 3) const;
    /// Always throws: a curve knows of no screen. Make a `Line` of its `polygon`.
    [[noreturn]] void draw(int k = 3) const;

private:
    std::vector<Vec2> controlPoints_;
};

}  // namespace tw::attic
