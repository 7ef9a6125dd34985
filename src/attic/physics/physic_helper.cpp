/*
 * Looks for the object near the point with a region query first, and only then casts four rays
 * from the sides of its box towards the point, each of which must hit the object.
 */
#include "attic/physics/physic_helper.h"

namespace tw::attic {

bool isOnBody(const App& app, Vec2 point, const DisplayObject& object) {
    constexpr double margin = 1;
    const Physics& physics = app.engine.physics;
    const Vec2 local = object.parent()->contentToLocal(point);

    const std::vector<DisplayObject*> nearby = physics.queryRegion(Bounds::at(local).grown(margin));
    if (!nearby.empty()) app.log.debug("hit ok");
    if (std::ranges::count(nearby, &object) == 0) return false;

    // In the parent's coordinates, like `local`. The margin starts the rays outside the box.
    const Bounds box = object.localTransform().apply(object.localBounds()).grown(margin);
    const std::array<Vec2, 4> sides{
        {{box.xMin, local.y}, {box.xMax, local.y}, {local.x, box.yMin}, {local.x, box.yMax}}};
    return std::ranges::all_of(sides, [&](Vec2 side) {
        return std::ranges::count(physics.rayCast(side, local), &object, &RayHit::object) > 0;
    });
}

}  // namespace tw::attic
