/*
 * Sets each cloud's height from a sine around the height it had at construction. Nothing
 * accumulates between calls, so times may come in any order.
 */
#include "front/common/bobbing_clouds.h"

#include <cmath>

namespace tw::front {
namespace {

constexpr double slowestPace = 0.0005;

}  // namespace

BobbingClouds::BobbingClouds(const Group& clouds, Random& random, Options options) : reach_(options.reach) {
    for (DisplayObject* cloud : clouds.childView()) {
        clouds_.push_back({cloud, cloud->y(), slowestPace * random.integer(1, options.paces)});
    }
}

void BobbingClouds::showAt(Milliseconds time) const {
    for (const Cloud& cloud : clouds_) {
        // At a ratio of 0.0005 a full swing takes 2π / 0.0005, about 12.6 seconds.
        cloud.object->setY(cloud.initY + reach_ * std::sin(time.count() * cloud.flowingRatio));
    }
}

}  // namespace tw::front
