/*
 * Turns touches into stamps and paints them into a texture that holds the picture. `onTouch`
 * begins, continues or ends a stroke; its points gather in `stroke_`, are smoothed into evenly
 * spaced centres and become a mesh built off stage. The methods named "Directly" take a finished
 * list of points instead and leave the live stroke alone. Hooks run in between and may remove the
 * canvas, which is why `isRemoved` is checked before painting.
 */
#include "graphics/canvases/base_canvas.h"

#include "frame/display/world.h"
#include "frame/math/numbers.h"
#include "frame/math/points.h"
#include "frame/math/util.h"

namespace tw::graphics {
namespace {

/// How finely a stroke's curve is searched for the next stamp, in content units.
constexpr double sampleStep = 1;
constexpr Color markColor{1, 0, 0};

}  // namespace

// The other constructor has made `texture_` by the time the view is added to show it.
BaseCanvas::BaseCanvas(Parent parent, App& app, Size size, std::shared_ptr<BaseBrush> brush)
    : BaseCanvas(parent, app, size, std::move(brush), WithoutView()) {
    view_ = add<ImageRect>(texture_);
}

BaseCanvas::BaseCanvas(Parent parent, App& app, Size size, std::shared_ptr<BaseBrush> brush, WithoutView)
    : Group(parent),
      app_(app),
      brush_(brush ? brush : std::make_shared<BaseBrush>(app)),
      texture_(std::make_shared<CanvasTexture>(stage(), size)),
      grip_(app.engine.input, *this) {
    texture_->invalidate();
    // `brush` was copied above, not moved, so it can still be tested. Without one the canvas holds
    // a default brush but hears no touches until `setBrush`.
    if (brush) listen();
}

void BaseCanvas::setBrush(std::shared_ptr<BaseBrush> brush) {
    require(brush, "a canvas needs a brush");
    brush_ = std::move(brush);
    listen();
}

void BaseCanvas::setMode(BrushMode mode) {
    mode_ = mode;
    brush_->setMode(mode);
}

void BaseCanvas::listen() {
    app_.touchRecord.addTableListener(*this, *this, [this](const TouchEvent& event) { return onTouch(event); });
}

bool BaseCanvas::onTouch(const TouchEvent& event) {
    if (!isDrawable()) return false;
    // Reported as handled, although it draws nothing.
    if (grip_.isRival(event)) return true;

    if (event.isOver()) {
        if (!grip_.holds(event)) return false;
        endStroke(event);
        return true;
    }
    // A finger may also slide onto the canvas.
    const bool isNew = event.phase == TouchPhase::Began || !grip_.holds(event);
    if (isNew && !beginStroke(event)) return false;
    // A finger that slid onto the canvas gets its first point here, since `beginStroke` adds one
    // only for `Began`.
    if (event.phase == TouchPhase::Moved && !isRemoved()) continueStroke(event.position);
    return true;
}

bool BaseCanvas::beginStroke(const TouchEvent& event) {
    // Comes before `take` because it releases the grip. A refused start therefore drops the old
    // stroke too.
    clearData();
    if (!canStartAt(event.position)) return false;

    grip_.take(event);
    stroke_.lastP = fingerAt_ = event.position;
    if (event.phase == TouchPhase::Began) {
        addPoint(event.position);
        // Stays set until stamps are drawn, so a tap, or a stroke too short for two stamps, still
        // leaves one mark from `finishStroke`.
        noTracking_ = true;
    }
    onStrokeBegan();
    return true;
}

void BaseCanvas::continueStroke(Vec2 point) {
    addPoint(point);
    drawPoints();
    // `exchange` stores the new position and returns the old one, so the hook gets the step: from
    // (10, 10) to (13, 14) it is (3, 4).
    onStrokeMoved(point - std::exchange(fingerAt_, point));
}

void BaseCanvas::finishStroke(const TouchEvent& event) {
    if (noTracking_) drawMeshElement(event.position);
}

void BaseCanvas::endStroke(const TouchEvent& event) {
    finishStroke(event);
    // The hooks below run after this, so they find `stroke_` empty and the grip free.
    clearData();
    onDrawRelease(event.position);
    onStrokeOver();
}

void BaseCanvas::clearData() {
    stroke_ = {};
    ribbon_.breakOff();
    grip_.release();
}

void BaseCanvas::drawPoints() {
    // A lone stamp waits for the next, from which it may have to take its direction.
    if (stroke_.smooth(brush_->getDistance(), sampleStep) && stroke_.smoothPoints.size() >= 2) {
        // Leaves an empty list behind, so that no stamp is painted twice.
        drawMeshPoints(std::exchange(stroke_.smoothPoints, {}));
    }
}

void BaseCanvas::drawMeshPoints(std::span<const Vec2> centers) {
    if (centers.empty()) return;
    noTracking_ = false;
    for (const Vec2 center : centers) onDraw(center);
    if (!isRemoved()) paintWhereItLies(makeStamps(centers, *brush_, stampTurnOf(*brush_)));
}

void BaseCanvas::drawMeshElement(Vec2 center) {
    // A single stamp has no neighbour to take a direction from, so a tracking brush leaves it
    // unturned.
    paintWhereItLies(
        makeStamps({&center, 1}, *brush_, brush_->randomDirection ? StampTurn::AtRandom : StampTurn::None));
}

void BaseCanvas::drawMeshLines(std::span<const Vec2> points) {
    // The first point gets no `onDraw` call.
    for (size_t i = 1; i < points.size(); ++i) onDraw(points[i]);
    Mesh::Options band = ribbon_.extend(points, brush_->size / 2);
    if (band.vertices.empty() || isRemoved()) return;

    auto& mesh = stage().offstage().add<Mesh>(std::move(band));
    mesh.setFill(FilePath(brush_->defaultFill));
    mesh.setFillColor(brush_->color);
    paintWhereItLies(mesh);
}

Mesh* BaseCanvas::drawPointsDirectly(std::span<const Vec2> points, const BaseBrush& brush, Group* parent) {
    return drawMeshPointsDirectly(calculateSmoothLinePointsDirectly(points, brush), &brush, parent);
}

// Returns null when there are no centres. With a `parent` the mesh goes into that group and the
// picture stays as it was; without one it is painted into the picture. A null `brush` means the
// canvas's own.
Mesh* BaseCanvas::drawMeshPointsDirectly(std::span<const Vec2> centers, const BaseBrush* brush, Group* parent) {
    if (centers.empty()) return nullptr;
    const BaseBrush& chosen = brush ? *brush : *brush_;
    Mesh& mesh = makeStamps(centers, chosen, stampTurnOf(chosen));
    if (parent) {
        parent->insert(mesh);
    } else {
        paintWhereItLies(mesh);
    }
    return &mesh;
}

// Takes the shape from `mesh` but the look from the brush, and adds the copy to the stage itself.
Mesh& BaseCanvas::cloneMesh(const Mesh& mesh, const BaseBrush* brush) const {
    return addStamps(stage(), {mesh.vertices(), mesh.uvs(), mesh.indices()}, brush ? *brush : *brush_);
}

std::vector<Vec2> BaseCanvas::calculateSmoothLinePointsDirectly(std::span<const Vec2> points,
                                                                const BaseBrush& brush) const {
    StampStroke stroke{.points = {points.begin(), points.end()}};
    stroke.smooth(brush.getDistance(), sampleStep);
    // A member of a local variable is not moved out by itself, so without `std::move` the list
    // would be copied.
    return std::move(stroke.smoothPoints);
}

std::vector<Vec2> BaseCanvas::calculateLinearPoints(std::span<const Vec2> points) {
    return points.size() < 2 ? std::vector<Vec2>() : util::linearInterpolation(points, 1);
}

void BaseCanvas::drawArrow(Vec2 point) {
    const auto& path = stroke_.points;
    require(path.size() >= 2, "an arrow needs a stroke to point along");
    auto& arrow = app_.images.newImageRect(stage().offstage(), "assets/test/arrow.png");
    arrow.setFillColor(markColor);
    // The last two points of the stroke give the direction.
    arrow.setRotation(angleOf(path[path.size() - 2], path.back()));
    paint(arrow, point);
}

void BaseCanvas::drawDebugDot(Vec2 point) {
    auto& dot = stage().offstage().add<Circle>(8);
    dot.setFillColor(markColor);
    paint(dot, point);
}

Mesh& BaseCanvas::makeStamps(std::span<const Vec2> centers, const BaseBrush& brush, StampTurn turn) const {
    return addStamps(stage().offstage(), stampSquares(centers, brush.size, turn, app_.engine.random), brush);
}

void BaseCanvas::paintWhereItLies(Mesh& mesh) {
    // The vertices already hold content positions, so the mesh's own centre is the point that puts
    // it back there.
    paint(mesh, mesh.centerOffset());
}

void BaseCanvas::paintIntoPicture(DisplayObject& object, Vec2 point) {
    // The object must be placed first, as the texture draws it with the position, turn and scale
    // it has then.
    place(object, point);
    drawInto(*texture_, object);
    setDirty(true);
}

void BaseCanvas::clear() {
    wipe(*texture_);
    setDirty(true);
}

void BaseCanvas::place(DisplayObject& object, Vec2 point) const {
    // Measured before the object is turned or scaled. Only the amounts are used below, so a
    // mirrored canvas does not mirror what is painted.
    const Vec2 scale = display::getLocalScaleDelta(*this, object);
    object.setPosition(view().contentToLocal(point));
    object.rotate(display::getLocalRotationDelta(*this, object));
    object.scaleBy({std::abs(scale.x), std::abs(scale.y)});
}

// The view takes the sign and the canvas the whole factor, so the two mirrorings cancel out: with
// (-2, 1) the view gets (-1, 1), and the picture shows at (2, 1).
void BaseCanvas::scaleKeepingViewUpright(Vec2 factor) {
    view().scaleBy({static_cast<double>(sign(factor.x)), static_cast<double>(sign(factor.y))});
    scaleBy(factor);
}

// Keeps the drawing and its `invalidate` together, so that no caller can leave out the second.
void BaseCanvas::drawInto(CanvasTexture& texture, DisplayObject& object) {
    texture.draw(object);
    texture.invalidate();
}

void BaseCanvas::wipe(CanvasTexture& texture) {
    texture.cache().removeChildren();
    texture.invalidateCache();
}

}  // namespace tw::graphics
