/*
 * Turns a share of the time between two keys into a share of the way; for a Bezier it first
 * searches for the t whose x is that time.
 */
#include "runtime/skeleton/curve.h"

namespace tw::inline runtime {

namespace {

constexpr int bisections = 20;

}  // namespace

double KeyCurve::progress(double elapsed) const {
    if (shape_ == Shape::Linear) return elapsed;
    if (shape_ == Shape::Step || elapsed <= 0) return 0;

    double low = 0;
    double high = 1;
    // Halving works because x does not fall as t grows while the handles' x stay within 0 to 1.
    for (int i = 0; i < bisections; ++i) {
        const double middle = (low + high) / 2;
        (pointAt(middle).x < elapsed ? low : high) = middle;
    }
    return pointAt((low + high) / 2).y;
}

Vec2 KeyCurve::pointAt(double t) const {
    const double rest = 1 - t;
    return first_ * (3 * rest * rest * t) + second_ * (3 * rest * t * t) + Vec2{1, 1} * (t * t * t);
}

}  // namespace tw::inline runtime
