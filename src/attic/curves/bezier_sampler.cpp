/*
 * Walks a curve in equal steps of its parameter and collects the points, telling the listener of
 * each as it goes.
 */
#include "attic/curves/bezier_sampler.h"

#include "attic/curves/bezier.h"
#include "runtime/display/shapes.h"

namespace tw::attic {

BezierSampler::Path BezierSampler::sample(const std::vector<Vec2>& controlPoints, int count,
                                          const OnSample& onSample) const {
    constexpr double dotRadius = 10;
    Path path;
    for (int i = 0; i < count; ++i) {
        // A count of 4 gives 0, 0.25, 0.5 and 0.75; one of zero or less gives an empty path.
        const Vec2 point = pointOnBezier(controlPoints, static_cast<double>(i) / count);
        path.emplace_back(point);
        if (onSample) onSample(point);
        if (debug_) stage_.add<Circle>(dotRadius).setPosition(point);
    }
    return path;
}

}  // namespace tw::attic
