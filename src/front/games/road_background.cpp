/*
 * Creates the sky and the empty scenery groups, and hooks the nearest clouds to the camera.
 */
#include "front/games/road_background.h"

#include "frame/display/backgrounds.h"
#include "frame/display/colors.h"

namespace tw::front {

RoadBackground RoadBackground::createBackground(const Screen& screen, Group& view, Group& parent) {
    addFullScreenColorBackground(screen, view, hexColor("#bce6feff")).toBack();
    Group& scenery = parent.add<Group>();
    // Braced initialisers run in order, so the groups are added from the farthest clouds to the
    // nearest mountains; reordering them would change what covers what.
    return {.bgGroup = scenery,
            .cloud3 = scenery.add<Group>(),
            .cloud2 = scenery.add<Group>(),
            .cloud1 = scenery.add<Group>(),
            .mountains3 = scenery.add<Group>(),
            .mountains2 = scenery.add<Group>(),
            .mountains1 = scenery.add<Group>()};
}

void RoadBackground::addToCamera(Camera& camera) const {
    camera.addLayer("cloud1", {.group = cloud1, .moveRatio = 0.02, .lockY = true});
}

}  // namespace tw::front
