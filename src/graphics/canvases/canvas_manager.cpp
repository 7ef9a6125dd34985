/*
 * Turns touches on several snapshots into discs. Each snapshot carries its own grip, stroke and
 * dirty flag in an attachment, while brush, sound and current canvas are shared. A touch goes from
 * onTouch through the stroke to onDrawEvent, which makes the canvas current before draw places the
 * disc relative to it. The redraw that follows covers just the current canvas. Canvases must be
 * added before createTouchEvent, which connects those listed at that moment.
 */
#include "graphics/canvases/canvas_manager.h"

#include "frame/display/groups.h"
#include "frame/display/world.h"
#include "frame/math/points.h"
#include "graphics/brushes/dab.h"

namespace tw::graphics {
namespace {

/// Added to the brush's scale, so that the finest eraser is still of some use.
constexpr double eraserBonus = 0.3;

ManagedCanvas& stateOf(const Snapshot& canvas) {
    auto* state = canvas.attachment<ManagedCanvas>();
    require(state, "the canvas has no manager");
    return *state;
}

}  // namespace

// With several managed children, the last one wins.
Snapshot* tiedCanvasOf(const Group& group) {
    Snapshot* tied = nullptr;
    for (Snapshot* child : group.childrenOf<Snapshot>()) {
        if (child->attachment<ManagedCanvas>()) tied = child;
    }
    return tied;
}

CanvasManager::CanvasManager(App& app, DrawingSound drawingSound) : app_(app), drawingSound_(std::move(drawingSound)) {}

void CanvasManager::setBrushSize(double scale) {
    brushSize.scale = scale;
    brushRadius = scale * brushSize.radius;
    // Small brushes get the higher softness, and 0.4 itself still counts as small. With a radius
    // of 24, a scale of 0.25 gives a disc radius of 6 and softness 0.1; a scale of 0.5 gives 12
    // and 0.05.
    brushSoftness = scale <= 0.4 ? 0.1 : 0.05;
}

void CanvasManager::setBrushType(std::string name) {
    imgPath = image(fmt::format("/brushes/{}.png", name));
    brushName = std::move(name);
}

void CanvasManager::addCanvas(Snapshot& canvas) {
    // A canvas that already has an attachment keeps it, and is handed to this manager with its
    // dirty flag reset.
    if (!canvas.attachment<ManagedCanvas>()) canvas.attach<ManagedCanvas>(app_.engine.input);
    stateOf(canvas).manager = this;
    stateOf(canvas).getDirty = false;
    canvas.setCanvasMode(CanvasTexture::Mode::Discard);
    setStopReceiveTouchEvent(canvas, false);
    canvases_.emplace_back(canvas);
}

void CanvasManager::removeCanvas(const Snapshot& canvas) {
    std::erase(canvases_, &canvas);
}

std::vector<Snapshot*> CanvasManager::canvasList() const {
    std::vector<Snapshot*> list;
    for (const auto& canvas : canvases_) {
        if (canvas) list.push_back(canvas.get());
    }
    return list;
}

bool CanvasManager::haveBeenDrawed() const {
    return std::ranges::any_of(canvasList(), [](const Snapshot* canvas) { return stateOf(*canvas).getDirty; });
}

void CanvasManager::createTouchEvent() {
    for (Snapshot* canvas : canvasList()) {
        ManagedCanvas& state = stateOf(*canvas);
        state.canDraw = true;
        state.listener = app_.touchRecord.addTableListener(
            *canvas, *this, [this, canvas](const TouchEvent& event) { return onTouch(*canvas, event); });
    }
}

void CanvasManager::removeTouchEvent() {
    for (const Snapshot* canvas : canvasList()) {
        stateOf(*canvas).listener.disconnect();
        // A finger may still be down, and its end will no longer be heard here, so the grip and
        // the sound are let go now.
        stateOf(*canvas).grip.release();
    }
    stopSound();
}

bool CanvasManager::onTouch(Snapshot& canvas, const TouchEvent& event) {
    ManagedCanvas& state = stateOf(canvas);
    if (!state.canDraw) return false;
    if (state.grip.isRival(event)) return true;

    if (event.isOver()) {
        state.grip.release();
        state.stroke.end();
        stopSound();
        return true;
    }
    // A finger that slides in has no Began event here. Its first move opens the stroke and then
    // goes on to moveStroke from that same point.
    if (event.phase == TouchPhase::Began || !state.grip.holds(event)) {
        state.grip.take(event);
        state.stroke.begin(event.position);
    }
    if (event.phase == TouchPhase::Began) {
        onDrawEvent(canvas, event.position);
    } else {
        moveStroke(canvas, event);
    }
    invalidate();
    return true;
}

void CanvasManager::moveStroke(Snapshot& canvas, const TouchEvent& event) {
    // An empty answer leaves the earlier callback in place, so a sound started by a previous move
    // can still be stopped.
    if (Callback stop = drawingSound_ ? drawingSound_() : nullptr) stopSound_ = std::move(stop);
    for (const Vec2 point : stateOf(canvas).stroke.moveTo(event.position, getBrushSize())) onDrawEvent(canvas, point);
}

void CanvasManager::stopSound() {
    // The member is emptied before the call, so one callback is not run twice.
    if (const Callback stop = std::exchange(stopSound_, nullptr)) stop();
}

void CanvasManager::onDrawEvent(Snapshot& target, Vec2 point) {
    currentCanvas_ = target;
    stateOf(target).getDirty = true;
    draw(target, point);
}

Rect& CanvasManager::draw(Snapshot& target, Vec2 point) {
    const bool erases = brushName == "brushEraser";
    // For a scale of 0.15 and a radius of 24, the eraser's radius is 0.45 * 24 = 10.8.
    Rect& disc = addDab(app_, target.canvas(),
                        {.radius = erases ? (brushSize.scale + eraserBonus) * brushSize.radius : brushRadius,
                         .softness = brushSoftness,
                         .color = brushColor.withAlpha(1),
                         .mode = erases ? BrushMode::Erase : BrushMode::Draw});
    onBrushTranslate(disc, point);
    return disc;
}

// Needs a current canvas. For an unturned canvas at (100, 50) with scale 2, the point (140, 90) is
// offset by (40, 40), so the disc moves by (20, 20).
void CanvasManager::onBrushTranslate(DisplayObject& brush, Vec2 point) {
    const Snapshot& canvas = *currentCanvas_;
    const Vec2 offset = point - getWorldPos(canvas);
    const Vec2 scale = display::getWorldScale(canvas);
    brush.translate(
        rotateAboutPoint({offset.x / scale.x, offset.y / scale.y}, originalPoint, -display::getWorldRotation(canvas)));
}

void CanvasManager::invalidate() const {
    if (currentCanvas_) currentCanvas_->invalidateCanvas();
}

void CanvasManager::clear() {
    // Must come before the list is emptied, because it finds the listeners and grips through that
    // list.
    removeTouchEvent();
    canvases_.clear();
    currentCanvas_ = nullptr;
    expire();
}

}  // namespace tw::graphics
