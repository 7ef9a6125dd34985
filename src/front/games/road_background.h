#pragma once

#include <vector>

#include "frame/display/camera.h"
#include "frame/settings/screen.h"

namespace tw::front {

/// The groups for the scenery behind the road, all empty at first. They go with their parent.
struct RoadBackground {
    /// Also lays the sky behind all that `view` holds.
    static RoadBackground createBackground(const Screen& screen, Group& view, Group& parent);

    /// Only the nearest clouds follow the camera.
    void addToCamera(Camera& camera) const;

    Handle<Group> bgGroup;
    // From the back to the front.
    Handle<Group> cloud3, cloud2, cloud1;
    Handle<Group> mountains3, mountains2, mountains1;
    /// For the caller to fill.
    std::vector<Handle<DisplayObject>> clouds;
};

}  // namespace tw::front
