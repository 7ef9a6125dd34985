#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/base/units.h"
#include "runtime/render/gpu.h"
#include "runtime/render/tessellator.h"
#include "runtime/render/texture.h"
#include "runtime/time/clock.h"

namespace tw::inline runtime {

class DisplayObject;
class RehearsalAside;

/// Draws display objects onto one target at a time, between `begin` and `end`, in pixels from its top left corner.
class Painter {
public:
    Painter(const Clock& clock, double pixelsPerUnit);

    Gpu& gpu() { return gpu_; }

    /// A frame that need not wait still waits for the pictures `awaited`, which it would otherwise go without.
    void beginWindow(PixelSize size, Color background, Pictures pictures = Pictures::Wait,
                     std::vector<Texture*> awaited = {});
    /// Without a background, what the image holds stays.
    void begin(GpuImage& image, std::optional<Color> background);
    /// Answers whether something was drawn that moves by itself.
    bool end();
    /// Ends a frame that is to be drawn again, without drawing what of it has not reached GL yet.
    void abandon();
    /// Of the window's last frame, one for each picture that was left out, as its pixels were not ready, where it
    /// would have shown. Only an opaque upright box drawn over the whole of it later is sure to hide it.
    std::vector<Texture*> missingPictures() const;

    /// Draws it, hidden or not, as placed by its parent.
    void draw(const DisplayObject& object, const Placement& parent);

    // For the objects.
    /// Whether any of that box of pixels can be seen.
    bool shows(const Bounds& box) const { return box.grown(1).overlaps(surface_.clip); }
    /// Whether that box of pixels is within a screen's width or height of what can be seen: what lies there may come
    /// into sight within a few frames, and its pictures had better be ready by then.
    bool isNear(const Bounds& box) const {
        const Bounds& clip = surface_.clip;
        return box.overlaps({2 * clip.xMin - clip.xMax, 2 * clip.yMin - clip.yMax, 2 * clip.xMax - clip.xMin,
                             2 * clip.yMax - clip.yMin});
    }
    void fill(const Figure& figure, const Placement& placement, const Paint& paint);
    /// Of what `drawContent` draws, only the part inside the box shows.
    void clip(const Bounds& box, const Transform& toPixels, const Callback& drawContent);
    /// Asks for another frame after this one.
    void keepAnimating() { isAnimating_ = true; }

    /// Meets a share of the drawing states that scenes use, for about that long and at least one, and answers
    /// whether any are left. Mesa's software renderer compiles code for every state that it meets, in tens of
    /// milliseconds, so a scene that met one first would stall a frame. It draws where nothing shows: into a
    /// picture of its own, and into the window before that is cleared. Given `aside`, it meets only the states that
    /// are ready there, in order, and perhaps none; and from then until it has met them all, a program of its own
    /// for which the driver had to compile code in the window is linked afresh after, so that it asks for the code
    /// of the next state by the same key as the threads there found it under. Without `aside` it links its programs
    /// afresh before each state, as the threads do, so that a later run finds every state on the disk.
    bool rehearse(PixelSize window, Milliseconds budget, const RehearsalAside* aside = nullptr);
    /// How many states `rehearse` meets in all.
    size_t rehearsalCount();
    /// Whether it has met them all.
    bool hasRehearsed() const { return hasRehearsed_; }
    /// Meets the state of that number, in the order of `rehearse`, at once. The window is of that size.
    void rehearseOne(size_t state, PixelSize window);
    /// Meets it with its programs linked afresh first, so that the driver files its code under the key that a context
    /// whose programs have compiled nothing asks for: the window's on a later start or run.
    void rehearseAfresh(size_t state, PixelSize window);
    /// Links its own programs afresh, as a new context would have them (see `RehearsalAside`).
    void renewPrograms();

    /// One of the effect's passes, compiled at the first asking. The definition has to stay where it is.
    const Result<std::unique_ptr<Program>>& program(const EffectDefinition& effect, const std::string& fragment);

private:
    /// What is being drawn onto.
    struct Surface {
        GpuImage* image = nullptr;  ///< null for the window
        PixelSize size;
        Transform fromPixels;  ///< to GL's square from -1 to 1
        Bounds clip;           ///< in whole pixels
        PixelBox scissor;      ///< the same as GL counts
    };

    static constexpr Bounds unitSquare{0, 0, 1, 1};

    // The drawing (painter.cpp).
    static Surface surfaceOf(GpuImage* image, PixelSize size, Vec2 corner = {});
    void moveTo(const Surface& surface);
    void setClip(const Bounds& clip);
    /// What of the box lies within the clip, empty or turned inside out where nothing does.
    Bounds withinClip(const Bounds& box) const;
    /// The whole pixels of the box within the clip; absent when there are none.
    std::optional<Bounds> shownPixels(const Bounds& box) const;
    void fillPlain(const Figure& figure, const Placement& placement, const Paint& paint, const GpuImage* image);
    void emit(Gpu::State state, const Paint& paint, bool withRim);

    // Which pictures are ready, and which are covered (painter_pictures.cpp).
    /// A picture not drawn, in whole pixels of the window.
    struct LeftOut {
        Texture* texture;
        Bounds box;
        size_t opaqueBefore;  ///< how many of `opaqueBoxes_` were drawn before it
    };

    /// Null when there is nothing to show.
    const GpuImage* prepare(Texture& texture, const Figure& figure, const Placement& placement, const Paint& paint);
    /// For a frame that need not wait, of a picture whose pixels are ready: whether it goes to the GPU in this frame.
    /// One that is not is left out, and drawn all the same if it could be seen. Only while the window is covered.
    bool mayUpload(const Texture& texture);
    /// Whether a fill of that paint so placed changes any pixel.
    static bool isVisible(const Paint& paint, const Placement& placement);
    /// Notes a picture that the frame goes without.
    void leaveOut(Texture& texture, const Figure& figure, const Placement& placement, const Paint& paint);
    /// Notes what a fill covers completely, for the pictures that it may hide.
    void noteCover(const Figure& figure, const Placement& placement);
    /// Counts the pixels of a picture drawn in the window over an opaque box that covers all of it.
    void notePictureOverCover(const Figure& figure, const Placement& placement);
    /// At the end of a frame of the window: whether it was covered.
    void settleCover();

    // Effects, masks and the layers that they draw into (painter_layers.cpp).
    /// False when the effect is of no use.
    bool fillWithEffect(const Figure& figure, const Placement& placement, const Paint& paint, const GpuImage* image);
    std::unique_ptr<GpuImage> runFirstPass(const Program& program, Gpu::State state);
    /// Draws the content aside, and lays it on within the box, as strongly as `mask` is bright.
    void drawThrough(const Bounds& box, const Transform& toPixels, Texture* mask, const Callback& drawContent);
    std::unique_ptr<GpuImage> takeLayer(PixelSize atLeast);

    // Meeting the drawing states at the start (painter_rehearsal.cpp).
    /// Every state that `rehearse` meets, the likeliest first.
    std::vector<std::function<void()>> rehearsals();
    /// Links afresh those of its own programs that the driver compiled code for since the last call.
    void renewCompiled();

    const Clock& clock_;
    double pixelsPerUnit_;
    Gpu gpu_;
    Tessellator tessellator_{gpu_};
    std::unique_ptr<Program> plain_;
    std::unique_ptr<Program> textured_;
    std::unique_ptr<Program> untinted_;  ///< for pictures whose tint is white
    std::unique_ptr<Program> masking_;
    std::map<const std::string*, Result<std::unique_ptr<Program>>> effectPrograms_;
    GpuImage white_;
    std::vector<std::unique_ptr<GpuImage>> spareLayers_;
    Surface surface_;
    const GpuImage* target_ = nullptr;  ///< what `begin` was given
    Pictures pictures_ = Pictures::Wait;
    std::vector<Texture*> awaited_;
    std::vector<LeftOut> leftOut_;
    std::vector<Bounds> opaqueBoxes_;  ///< in the window, in the order drawn
    bool isAnimating_ = false;
    int64_t uploadedPixels_ = 0;  ///< in this frame, by `mayUpload`
    /// Whether in its last frame an opaque upright box hid the whole window, and the pictures drawn over it covered
    /// less than half of it: a background under a scene hides none of it.
    bool isCovered_ = false;
    /// In square pixels, of the pictures drawn in the window since the last opaque box over all of it, if there was
    /// one.
    std::optional<double> pictureAreaOverCover_;
    std::vector<std::unique_ptr<GpuImage>> rehearsalImages_;
    std::vector<std::function<void()>> rehearsals_;
    size_t rehearsed_ = 0;
    bool hasRehearsed_ = false;
    PixelSize rehearsalWindow_;
};

}  // namespace tw::inline runtime
