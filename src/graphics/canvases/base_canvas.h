#pragma once

#include <memory>
#include <span>

#include "graphics/meshes/stamps.h"
#include "graphics/strokes/ribbon.h"
#include "graphics/strokes/stamp_stroke.h"
#include "graphics/touch/grip.h"
#include "runtime/display/canvas_texture.h"

namespace tw::graphics {

/// A picture that a finger paints on with brush stamps, one mesh for each move. All points are in content
/// coordinates, and a stamp keeps its size and angle on the screen however the canvas is scaled and turned.
class BaseCanvas : public Group {
public:
    /// Without a brush it has a default one, and takes no touches until `setBrush`.
    BaseCanvas(Parent parent, App& app, Size size, std::shared_ptr<BaseBrush> brush = {});

    /// The finished picture.
    const std::shared_ptr<CanvasTexture>& texture() const { return texture_; }
    /// What shows it.
    DisplayObject& view() const { return *view_; }

    BaseBrush& brush() const { return *brush_; }
    virtual void setBrush(std::shared_ptr<BaseBrush> brush);
    BrushMode mode() const { return mode_; }
    void setMode(BrushMode mode);
    void setDrawable(bool drawable) { drawable_ = drawable; }
    bool isDirty() const { return isDirty_; }
    void setDirty(bool dirty) { isDirty_ = dirty; }

    /// Follows one finger at a time.
    bool onTouch(const TouchEvent& event);
    /// Whether a stroke is open.
    bool isFocused() const { return grip_.isHeld(); }
    void addPoint(Vec2 point) { stroke_.points.push_back(point); }
    /// Smooths the open stroke, and paints its new stamps once there are two.
    void drawPoints();
    /// Abandons the open stroke.
    void clearData();
    void draw(Vec2 point) { onDraw(point); }

    /// Takes the object over and puts it into the picture.
    virtual void paint(DisplayObject& object, Vec2 point) { paintIntoPicture(object, point); }
    virtual void invalidate() { texture_->invalidate(); }
    virtual void clear();

    /// Stamps on these centres, as part of the open stroke.
    void drawMeshPoints(std::span<const Vec2> centers);
    /// The one stamp of a tap.
    void drawMeshElement(Vec2 center);
    /// A ribbon through the points, which goes on from the last until the stroke ends.
    void drawMeshLines(std::span<const Vec2> points);

    // Apart from any stroke. A mesh goes into `parent` if there is one, and else into the picture; null means that
    // there was nothing to stamp. A null brush is the canvas's own.
    Mesh* drawPointsDirectly(std::span<const Vec2> points, const BaseBrush& brush, Group* parent = nullptr);
    Mesh* drawMeshPointsDirectly(std::span<const Vec2> centers, const BaseBrush* brush = nullptr,
                                 Group* parent = nullptr);
    /// The same stamps, freshly filled, on the stage.
    Mesh& cloneMesh(const Mesh& mesh, const BaseBrush* brush = nullptr) const;

    /// The stamp centres of a finger's path.
    std::vector<Vec2> calculateSmoothLinePointsDirectly(std::span<const Vec2> points, const BaseBrush& brush) const;
    /// A point for every unit of the line; none for fewer than two points.
    static std::vector<Vec2> calculateLinearPoints(std::span<const Vec2> points);

    // Red marks for debugging. The arrow points the way of the open stroke, which must have two points.
    void drawArrow(Vec2 point);
    void drawDebugDot(Vec2 point);

protected:
    /// For a variant that shows the picture in a way of its own, and sets `view_`.
    struct WithoutView {};
    BaseCanvas(Parent parent, App& app, Size size, std::shared_ptr<BaseBrush> brush, WithoutView);

    // The course of a stroke.
    virtual bool isDrawable() const { return drawable_; }
    virtual bool canStartAt(Vec2) const { return true; }
    virtual void onStrokeBegan() {}
    /// For every stamp of a stroke and every point of a ribbon, before it is painted.
    virtual void onDraw(Vec2) {}
    virtual void onStrokeMoved(Vec2 /*movement*/) {}
    /// Paints what is still owed: a stroke without stamps was a tap.
    virtual void finishStroke(const TouchEvent& event);
    virtual void onDrawRelease(Vec2) {}
    virtual void onStrokeOver() {}

    void onRemove() override { texture_->release(); }

    /// Makes the object look in the picture as it does now, but at `point`. A mirrored canvas mirrors it.
    void place(DisplayObject& object, Vec2 point) const;
    /// `paint` as this class does it, whatever a variant makes of it.
    void paintIntoPicture(DisplayObject& object, Vec2 point);
    /// Scales the canvas, and mirrors its view back where a factor is negative.
    void scaleKeepingViewUpright(Vec2 factor);
    static void drawInto(CanvasTexture& texture, DisplayObject& object);
    static void wipe(CanvasTexture& texture);

    App& app_;
    Handle<DisplayObject> view_;
    std::shared_ptr<BaseBrush> brush_;
    StampStroke stroke_;
    bool noTracking_ = true;  ///< no stamp has been painted since a finger came down

private:
    void listen();
    bool beginStroke(const TouchEvent& event);
    void continueStroke(Vec2 point);
    void endStroke(const TouchEvent& event);
    Mesh& makeStamps(std::span<const Vec2> centers, const BaseBrush& brush, StampTurn turn) const;
    void paintWhereItLies(Mesh& mesh);

    std::shared_ptr<CanvasTexture> texture_;
    Grip grip_;
    Ribbon ribbon_;
    Vec2 fingerAt_;
    BrushMode mode_ = BrushMode::Draw;
    bool drawable_ = true;
    bool isDirty_ = false;
};

}  // namespace tw::graphics
