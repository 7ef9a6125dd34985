#pragma once

#include <optional>

#include "frame/app.h"
#include "graphics/canvases/canvas_manager.h"

namespace tw::lab {

/// A plate that turns all the time, so that a finger held on it paints circles and spirals.
class SpinPaint : public Group {
public:
    SpinPaint(Parent parent, App& app);

private:
    void enterFrame();

    graphics::CanvasManager painter_;
    Handle<Snapshot> plate_;
    std::optional<Vec2> touchPos_;  ///< kept until a touch ends on the plate
};

}  // namespace tw::lab
