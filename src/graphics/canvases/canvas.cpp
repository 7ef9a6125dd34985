/*
 * Touches pass through stroke_, which turns moves into points, and the brush adds a disc for each
 * point to the snapshot's group. A whole batch of points is followed by a single invalidate. The
 * grip decides which finger may feed the stroke.
 */
#include "graphics/canvases/canvas.h"

namespace tw::graphics {

Canvas::Canvas(Parent parent, App& app, Size size, std::shared_ptr<Brush> brush)
    : Group(parent), app_(app), view_(add<Snapshot>(size)), grip_(app.engine.input, *this) {
    view_->setCanvasMode(CanvasTexture::Mode::Discard);
    if (brush) setBrush(std::move(brush));
}

Canvas& Canvas::create(Group& parent, App& app, Size size, std::shared_ptr<Brush> brush) {
    return parent.add<Canvas>(app, size, brush ? std::move(brush) : std::make_shared<Brush>(app));
}

void Canvas::setBrush(std::shared_ptr<Brush> brush) {
    require(brush, "a canvas needs a brush");
    brush_ = std::move(brush);
    app_.touchRecord.addTableListener(*this, *this, [this](const TouchEvent& event) { return onTouch(event); });
}

bool Canvas::onTouch(const TouchEvent& event) {
    if (!drawable_ || !brush_) return false;
    if (grip_.isRival(event)) return true;

    if (event.isOver()) {
        // The hook runs before the grip is released, so an override can still find the canvas
        // focused.
        onDrawRelease(event.position);
        grip_.release();
        stroke_.end();
    } else if (event.phase == TouchPhase::Moved && grip_.holds(event)) {
        drawAll(stroke_.moveTo(event.position, brush_->size));
    } else {
        grip_.take(event);
        stroke_.begin(event.position);
        // A finger that was not held may arrive with a move. That opens a stroke at its position
        // but leaves no disc, which only a Began event does.
        if (event.phase == TouchPhase::Began) drawAll({event.position});
    }
    return true;
}

void Canvas::draw(Vec2 point) {
    require(brush_, "a canvas cannot draw without a brush");
    brush_->createDisplayObject(view_->canvas(), view_->contentToLocal(point));
    onDraw(point);
}

void Canvas::drawAll(const std::vector<Vec2>& points) {
    for (const Vec2 point : points) {
        draw(point);
        // onDraw may have removed the canvas, and then neither the remaining points nor the redraw
        // may follow.
        if (isRemoved()) return;
    }
    invalidate();
}

void Canvas::paint(DisplayObject& object, Vec2 point) {
    object.setPosition(view_->contentToLocal(point));
    view_->canvas().insert(object);
    invalidate();
}

// The snapshot keeps nothing that it has drawn, so drawing it anew leaves it empty.
void Canvas::clear() {
    // Discs still waiting to be drawn must go first, or the redraw would put them into the emptied
    // picture.
    view_->canvas().removeChildren();
    view_->invalidate();
}

}  // namespace tw::graphics
