/*
 * Paints dabs where a touch goes. The first touch starts a stroke and paints at once, and each
 * later move paints every dab that the stroke returns for it. Nothing is painted on a canvas whose
 * canDraw is off.
 */
#include "lab/cutting/tracing/track_painter.h"

namespace tw::lab::tracing {

void TrackPainter::addTouchListener() {
    for (Snapshot* canvas : canvasList()) {
        canvas->attachment<graphics::ManagedCanvas>()->listener =
            app_.touchRecord.addTableListener(*canvas, *this, [this, canvas](const TouchEvent& event) {
                drawTrack(*canvas, event);
                return true;
            });
    }
}

void TrackPainter::drawTrack(Snapshot& canvas, const TouchEvent& event) {
    auto& state = *canvas.attachment<graphics::ManagedCanvas>();
    if (!state.canDraw) return;
    if (event.isOver()) return state.stroke.end();
    if (event.phase == TouchPhase::Began) {
        state.stroke.begin(event.position);
        onDrawEvent(canvas, event.position);
    } else {
        for (const Vec2 dab : state.stroke.moveTo(event.position, getBrushSize())) onDrawEvent(canvas, dab);
    }
    invalidate();
}

void TrackPainter::onBrushTranslate(DisplayObject& brush, Vec2 point) {
    CanvasManager::onBrushTranslate(brush, point);
    // Recorded only after the base has handled the brush, so recordPos holds the newest dab.
    recordPos = point;
}

}  // namespace tw::lab::tracing
