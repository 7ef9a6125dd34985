#pragma once

#include <optional>

#include "graphics/canvases/canvas_manager.h"

namespace tw::lab::tracing {

/// Paints the track of the scissors. Unlike its base, it takes no finger's focus: the scissors hold that.
class TrackPainter : public graphics::CanvasManager {
public:
    using CanvasManager::CanvasManager;

    /// Where the last dab fell, in content units.
    std::optional<Vec2> recordPos;

    /// Let the fingers themselves paint on the canvases that it has now.
    void addTouchListener();
    void removeTouchListener() { removeTouchEvent(); }

    void drawTrack(Snapshot& canvas, const TouchEvent& event);
    void onBrushTranslate(DisplayObject& brush, Vec2 point) override;
};

}  // namespace tw::lab::tracing
