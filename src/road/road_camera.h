#pragma once

#include "driving/build/build_camera.h"
#include "front/games/road_background.h"
#include "front/games/road_level.h"

namespace tw::road {

/// Glides and locks as in a build level, holds the car left of and below the middle, and backs away as the car leaves
/// the height at which it started.
class RoadCamera final : public driving::BuildCamera {
public:
    /// The chassis stands at the start of the road.
    RoadCamera(App& app, Group& cameraGroup, const front::RoadBackground& sky, const front::RoadLevel& road,
               DisplayObject& chassis);

    void start() const { getView().scaleBy(sceneScale_); }
    void update() override;
    void pause() { stopTrack(); }

    // The clouds keep their own locks.
    void lockX(bool locked) override;
    void lockY(bool locked) override;

private:
    void zoom();

    Handle<DisplayObject> chassis_;
    double sceneScale_;
    double startHeight_;  ///< where the zoom is 1
};

}  // namespace tw::road
