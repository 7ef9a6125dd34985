#pragma once

#include <memory>

#include "graphics/brushes/brush.h"
#include "graphics/strokes/dab_stroke.h"
#include "graphics/touch/grip.h"
#include "runtime/display/snapshot.h"

namespace tw::graphics {

/// The simplest canvas: a finger leaves a row of soft discs, which scale and turn with it. Points are in content
/// coordinates.
class Canvas : public Group {
public:
    /// Without a brush it takes no touches until `setBrush`.
    Canvas(Parent parent, App& app, Size size, std::shared_ptr<Brush> brush = {});
    /// With a default brush unless one is given.
    static Canvas& create(Group& parent, App& app, Size size, std::shared_ptr<Brush> brush = {});

    Snapshot& view() const { return *view_; }
    const std::shared_ptr<Brush>& brush() const { return brush_; }
    void setBrush(std::shared_ptr<Brush> brush);
    void setDrawable(bool drawable) { drawable_ = drawable; }

    /// Follows one finger at a time.
    bool onTouch(const TouchEvent& event);
    bool isFocused() const { return grip_.isHeld(); }

    /// One disc, which shows after the next `invalidate`.
    void draw(Vec2 point);
    /// One more curve of the open stroke.
    void quadraticBezier(Vec2 controlP, Vec2 endP) { drawAll(stroke_.quadraticBezier(controlP, endP)); }
    /// Puts the object into the picture, which uses it up.
    void paint(DisplayObject& object, Vec2 point);
    void invalidate() { view_->invalidateCanvas(); }
    void clear();

protected:
    virtual void onDraw(Vec2) {}
    virtual void onDrawRelease(Vec2) {}

private:
    void drawAll(const std::vector<Vec2>& points);

    App& app_;
    Handle<Snapshot> view_;
    std::shared_ptr<Brush> brush_;
    DabStroke stroke_{{.slack = 3}};
    Grip grip_;
    bool drawable_ = true;
};

}  // namespace tw::graphics
