#pragma once

#include <vector>

#include "runtime/base/random.h"
#include "runtime/base/units.h"
#include "runtime/display/group.h"

namespace tw::front {

/// Lets the children of a group float up and down about where they stand, each at a pace of its own.
class BobbingClouds {
public:
    struct Options {
        double reach = 0;  ///< above and below
        int paces = 1;     ///< how many multiples of the slowest pace there are to draw from
    };

    BobbingClouds(const Group& clouds, Random& random, Options options);

    void showAt(Milliseconds time) const;

private:
    struct Cloud {
        Handle<DisplayObject> object;
        double initY;
        double flowingRatio;  ///< radians a millisecond
    };

    std::vector<Cloud> clouds_;
    double reach_;
};

}  // namespace tw::front
