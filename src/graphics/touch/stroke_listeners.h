#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "graphics/strokes/dab_stroke.h"
#include "graphics/touch/touch_handler.h"

namespace tw::graphics {

/// What a stroke listener paints with. Points are in content coordinates.
struct Drawing {
    std::function<double()> getBrushSize;  ///< the diameter
    std::function<void(Vec2)> onDrawEvent;
    Callback invalidate;  ///< shows the dabs so far

    /// During a stroke all of these but `tiedCanvas` are asked to ignore touches.
    std::vector<Handle<DisplayObject>> canvasList;
    Handle<DisplayObject> tiedCanvas;

    // Optional.
    Callback onMove;
    Callback onEnd;
};

/// Turns a finger on an object into dabs of a `Drawing`.
class StrokeListener : public TouchHandler {
public:
    Drawing drawing;
    bool canDraw = true;
    int defaultSteps = 25;  ///< for its owner: the listener counts its steps itself

    void setMaxInterPolationSteps(int steps) { defaultSteps = steps; }

protected:
    StrokeListener(DisplayObject& group, App& app, Drawing drawing)
        : TouchHandler(group, app), drawing(std::move(drawing)) {}

    bool onTouch(const TouchEvent& event) override;
    /// Whenever a finger comes down or slides on.
    virtual void start(const TouchEvent& event) = 0;
    virtual void moveTo(Vec2 point) = 0;

    void dabAll(const std::vector<Vec2>& points) const;

private:
    void lockOtherCanvases(bool locked) const;
};

/// Dabs along curves through the finger's path. It lets every touch go on to other listeners.
class SmoothedStrokeListener : public StrokeListener {
public:
    SmoothedStrokeListener(DisplayObject& group, App& app, Drawing drawing)
        : StrokeListener(group, app, std::move(drawing)) {}

    DabStroke stroke{{.pastEnd = 1}};
    std::optional<Vec2> pointA;  ///< where `interpolation` ended

    /// One more curve of the stroke, in even steps.
    void quadraticBezier(Vec2 controlP, Vec2 endP) { dabAll(stroke.quadraticBezier(controlP, endP)); }
    /// The same, with more dabs where it bends more.
    void quadraticBezier1(Vec2 controlP, Vec2 endP);
    /// Dabs one unit apart, over the first two fifths of the way.
    void interpolation(Vec2 pA, Vec2 pB);

private:
    bool onTouch(const TouchEvent& event) override;
    void start(const TouchEvent& event) override { stroke.begin(event.position); }
    void moveTo(Vec2 point) override;
};

/// Dabs in straight lines towards the finger, each from where the last dab fell.
class SpacedStrokeListener : public StrokeListener {
public:
    SpacedStrokeListener(DisplayObject& group, App& app, Drawing drawing)
        : StrokeListener(group, app, std::move(drawing)) {}

    /// Answers the last dab, or `pA` when there was none.
    Vec2 interpolation(Vec2 pA, Vec2 pB);

private:
    void start(const TouchEvent&) override { lastP_.reset(); }
    void moveTo(Vec2 point) override;

    std::optional<Vec2> lastP_;  ///< the line starts at the finger's first move, not where it came down
};

inline SmoothedStrokeListener& addCanvasTouchListener(App& app, DisplayObject& group, Drawing drawing) {
    return group.attach<SmoothedStrokeListener>(app, std::move(drawing));
}

inline SpacedStrokeListener& addCanvasTouchListener2(App& app, DisplayObject& group, Drawing drawing) {
    return group.attach<SpacedStrokeListener>(app, std::move(drawing));
}

}  // namespace tw::graphics
