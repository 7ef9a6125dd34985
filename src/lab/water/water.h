#pragma once

#include "frame/app.h"
#include "lab/water/water_surface.h"
#include "runtime/display/snapshot.h"

namespace tw::lab {

/// Water across the foot of the screen, whose surface a finger can pull. No touch passes it.
class Water : public Group {
public:
    Water(Parent parent, App& app);

    bool updatePause = false;

private:
    void addColumns(Size size);
    bool onTouch(const TouchEvent& event);
    void enterFrame();

    App& app_;
    WaterSurface surface_;
    Handle<Snapshot> line_;
    Handle<TouchArea> touchArea_;  ///< its top edge is the level of rest
};

}  // namespace tw::lab
