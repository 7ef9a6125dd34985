/*
 * Samples the curves between step midpoints and keeps the samples far enough from the last stamp.
 * That stamp is remembered across curves and calls, so spacing carries over.
 */
#include "graphics/strokes/stamp_stroke.h"

#include "graphics/strokes/quadratic_curve.h"
#include "runtime/base/error.h"

namespace tw::graphics {

bool StampStroke::smooth(double stampDistance, double sampleStep) {
    if (points.size() < 3) return false;
    // Samples must lie closer than stamps: distance 4 with step 10 samples every 3 units.
    if (stampDistance < sampleStep) sampleStep = 0.75 * stampDistance;
    require(sampleStep > 0, "stamps cannot be spaced {} apart", sampleStep);
    if (!lastP) lastP = points.front();

    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const QuadraticCurve curve{lerp(points[i - 1], points[i], 0.5), points[i], lerp(points[i], points[i + 1], 0.5)};
        const double samples = std::max(std::floor(distance(curve.from, curve.to) / sampleStep), 1.0);
        for (int sample = 0; sample < samples; ++sample) {
            // The end is left out, as the next curve starts there.
            const Vec2 point = curve.at(sample / samples);
            if (distance(*lastP, point) < stampDistance) continue;
            smoothPoints.push_back(point);
            lastP = point;
        }
    }
    // The next curve starts midway between these two points, just where this one ended.
    points.erase(points.begin(), points.end() - 2);
    return true;
}

}  // namespace tw::graphics
