#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/app.h"
#include "graphics/strokes/dab_stroke.h"
#include "graphics/touch/grip.h"
#include "runtime/display/snapshot.h"

namespace tw::graphics {

class CanvasManager;

/// What a manager keeps on each of its canvases: `canvas.attachment<ManagedCanvas>()`.
class ManagedCanvas : public Attachment {
public:
    ManagedCanvas(DisplayObject& canvas, Input& input) : Attachment(canvas), grip(input, canvas) {}

    Handle<CanvasManager> manager;
    bool getDirty = false;  ///< it has been painted on
    bool canDraw = true;
    DabStroke stroke{{.first = 0, .pastEnd = -1}};
    Grip grip;
    Connection listener;
};

/// The managed canvas among a group's children, or null.
Snapshot* tiedCanvasOf(const Group& group);

/// One crayon, or eraser, for several snapshots. It paints where the finger is, however a canvas is moved, scaled or
/// turned. Points are in content coordinates.
class CanvasManager : public Tracked {
public:
    /// Asked at every move of a stroke. It answers how to stop the sound if it has started one.
    using DrawingSound = std::function<Callback()>;

    struct BrushSize {
        double radius = 24;
        double scale = 0.15;
    };

    explicit CanvasManager(App& app, DrawingSound drawingSound = {});
    virtual ~CanvasManager() = default;

    std::string brushName = "brushCrayon";  ///< "brushEraser" erases, and every other paints alike
    std::string imgPath = image("/brushes/brushCrayon.png");
    Color brushColor = Color::grey(0, 0.7);  ///< painted opaque whatever its alpha
    BrushSize brushSize;
    double brushSoftness = 0.05;
    double brushRadius = 24;
    Vec2 originalPoint;  ///< what a canvas's rotation is undone about

    void setBrushColor(Color color) { brushColor = color; }
    void setBrushSize(double scale);
    void setBrushType(std::string name);
    double getBrushSize() const { return 2 * brushSize.scale * brushSize.radius; }

    void addCanvas(Snapshot& canvas);
    void removeCanvas(const Snapshot& canvas);
    /// Those that are still there, in the order added.
    std::vector<Snapshot*> canvasList() const;
    /// The one that got the last disc, or null.
    Snapshot* currentCanvas() const { return currentCanvas_.get(); }
    bool haveBeenDrawed() const;

    /// Lets fingers paint on the canvases that it has now.
    void createTouchEvent();
    void removeTouchEvent();
    bool onTouch(Snapshot& canvas, const TouchEvent& event);

    /// Makes the canvas current and dirty, and puts a disc on it, which shows after the next `invalidate`.
    void onDrawEvent(Snapshot& target, Vec2 point);
    /// Only the disc, placed as seen from the current canvas.
    Rect& draw(Snapshot& target, Vec2 point);
    /// Moves a new disc from the current canvas's origin to the point.
    virtual void onBrushTranslate(DisplayObject& brush, Vec2 point);
    void invalidate() const;

    /// Lets go of its canvases for good: from now on it counts as gone.
    void clear();

protected:
    App& app_;

private:
    void moveStroke(Snapshot& canvas, const TouchEvent& event);
    void stopSound();

    std::vector<Handle<Snapshot>> canvases_;
    Handle<Snapshot> currentCanvas_;
    DrawingSound drawingSound_;
    Callback stopSound_;
};

inline std::unique_ptr<CanvasManager> createACanvasManager(App& app, CanvasManager::DrawingSound drawingSound = {}) {
    return std::make_unique<CanvasManager>(app, std::move(drawingSound));
}

}  // namespace tw::graphics
