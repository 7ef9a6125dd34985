#pragma once

#include <vector>

#include "runtime/display/group.h"
#include "runtime/physics/body_shape.h"

namespace tw::inline frame {
class App;
}

// What the bodies of a car are made of. Each weighs the same whatever the child has built, so all cars drive alike.
namespace tw::car {

class PartView;

/// By default no car meets itself or another.
struct CarFilters {
    CollisionFilter body{.groupIndex = -1};
    CollisionFilter wheel{.groupIndex = -1};
};

/// The fastest that a wheel is turned, in degrees a second.
struct WheelLimits {
    double normal = 0;
    double spedUp = 0;
};

/// Gives circles and polygons the one density at which they weigh `mass` kilograms together.
std::vector<BodyShape> weighing(double mass, std::vector<BodyShape> shapes);
/// The convex pieces of a body that fills `box`, merged if there are more than a step can afford.
std::vector<PolygonShape> fewEnough(std::vector<PolygonShape> pieces, const Bounds& box);

/// The outlines of the parts, a sensor on each wheel, and the ballast: a sensor that fills `chassis` and keeps the
/// weight low. `parts` and the wheels are siblings; the box is in their parent's coordinates, the shapes in `parts`'
/// own.
std::vector<BodyShape> createBodyShape(App& app, const Group& parts, std::span<const Handle<PartView>> wheels,
                                       const Bounds& chassis, const CollisionFilter& filter);
/// Starts tracing the outlines that the bricks of the car in `document` take as bodies, each on a thread of its own,
/// so that the level that the car is first built into takes them finished. A document that cannot be read is left
/// to the level, which says so.
void prefetchBodyOutlines(App& app, const FilePath& document);
/// One sensor around the parts, and the ballast.
std::vector<BodyShape> createSimpleBodyShape(const Group& parts, const Bounds& chassis, const CollisionFilter& filter);
std::vector<BodyShape> createChassisShape(const CollisionFilter& filter);
std::vector<BodyShape> createWheelShape(double radius, const CollisionFilter& filter);

/// In the units of the wheel's parent.
double wheelRadius(const PartView& wheel);
WheelLimits wheelLimits(double radius);

}  // namespace tw::car
