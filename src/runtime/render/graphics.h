#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/base/color.h"
#include "runtime/base/made_aside.h"
#include "runtime/io/files.h"
#include "runtime/render/background_work.h"
#include "runtime/render/effect.h"
#include "runtime/render/image_sheet.h"
#include "runtime/render/rehearsal_aside.h"
#include "runtime/render/side_context.h"
#include "runtime/render/texture_cache.h"
#include "runtime/time/clock.h"

namespace tw::inline runtime {

class DisplayObject;
class Font;
class Painter;
class Stage;

struct CaptureOptions {
    /// In content coordinates. Absent: the object's bounds, invisible children included.
    std::optional<Bounds> area;
    /// Leaves out what lies off the screen.
    bool cropToScreen = false;
    Color background = Color::clear();
};

/// Draws the scene graph, and keeps what its objects share: textures, fonts and effects. It needs a current GL
/// context from its first drawing until it is destroyed; an object finds it through `stage().graphics()`.
class Graphics {
public:
    Graphics(const Files& files, const Viewport& viewport, const Clock& clock);
    ~Graphics();

    const Clock& clock() const { return clock_; }

    /// Draws a frame into a window of that size. The stage stays marked for redrawing while something on the
    /// screen moves by itself, and while a picture is being made aside for it.
    void draw(Stage& stage, PixelSize window, Pictures pictures = Pictures::Wait);
    /// After the frame that `draw` drew is shown: what the game does until the next `draw` is its own step.
    void notePresented() { lastShown_ = std::chrono::steady_clock::now(); }
    /// From the next frame on, each frame also meets a share of the drawing states that scenes use, unseen, until
    /// all are met; meanwhile the stage stays marked. Before the first scene, so that none of them stalls on one.
    /// Where contexts for other threads are allowed, those meet each state first, and a frame meets only those.
    void rehearseDrawing();
    /// Lets `rehearseDrawing` meet the states on threads of their own, with contexts that `make` makes. Given the
    /// driver's `writers`, a frame meets a state only once its code has reached the disk.
    void allowDrawingAside(SideContextMaker make, std::shared_ptr<ShaderCacheWriters> writers = nullptr) {
        sideContexts_ = std::move(make);
        cacheWriters_ = std::move(writers);
    }
    /// How many states other threads have met, so far or in all.
    size_t rehearsedAside() const;
    /// What the last `draw` left in the window.
    Bitmap readScreen();
    /// Draws a frame at the viewport's size, and reads it back.
    Bitmap screenshot(Stage& stage);
    /// What shows where nothing is drawn, from the next frame on.
    void setClearColor(Color color) { clearColor_ = color; }
    /// The GL draw calls of the last frame.
    int drawCalls() const { return drawCalls_; }
    /// Since the start: each time that a frame of the window went without a picture where it would have shown.
    int64_t picturesLeftOut() const { return picturesLeftOut_; }

    /// The object alone, as large and as turned as it is on the screen, even if it or an ancestor is hidden.
    /// Its size is that of the area in screen pixels, rounded.
    Result<Bitmap> capture(const DisplayObject& object, const CaptureOptions& options = {});
    /// To be shown by an `ImageRect`, whose own size is then that of the area.
    Result<std::shared_ptr<Texture>> captureTexture(const DisplayObject& object, const CaptureOptions& options = {});
    /// Writes the PNG file whole or not at all. Its folder must exist.
    Status captureToFile(const DisplayObject& object, const FilePath& file, const CaptureOptions& options = {});

    /// The shared texture of a PNG file; of a resource, the variant for this screen if there is one, at the size of
    /// the plain file. Fails for a file that is missing, no PNG or giant, but decodes nothing yet.
    Result<std::shared_ptr<Texture>> loadTexture(const FilePath& file);
    /// The same, made ready to draw now. Hold it for as long as it should stay so.
    Result<std::shared_ptr<Texture>> preload(const FilePath& file);
    /// The same, its pixels made aside from now on, for a picture that shows some time later.
    Result<std::shared_ptr<Texture>> prefetch(const FilePath& file);
    Result<std::shared_ptr<const ImageSheet>> loadSheet(const FilePath& file, ImageSheet::Options options);
    /// The pixels of exactly this file.
    Result<Bitmap> loadBitmap(const FilePath& file) const;
    /// What stands before the extension of this screen's image variants: "@ipad", "@other" or nothing.
    std::string_view variantSuffix() const { return textures_.variantSuffix(); }

    /// In bytes.
    size_t textureMemory() const;
    /// To be called every step: frees the textures that nobody has held for a few seconds, and then hands the memory
    /// that lies free back to the system; and so after new pictures came.
    void update();
    void releaseUnusedTextures() { textures_.age({}, {}); }

    /// See `traceOutline`. In pixels of exactly this file, never of a variant; the outlines of resources are cached.
    Result<std::vector<Vec2>> outlineOf(const FilePath& file, double coarseness);
    /// Starts tracing the outline of a resource on a thread of its own, so that the frame that first asks for it
    /// takes it finished. Only the file is read here; a file outside the resources is left to be traced when asked.
    void prefetchOutline(const FilePath& file, double coarseness);
    /// From the frame's top left corner, in the frame's units.
    Result<std::vector<Vec2>> outlineOf(const ImageSheet& sheet, int frame, double coarseness) const;

    /// A font file of the resources. The system font stands in for an empty name and for a file that cannot be had.
    std::shared_ptr<const Font> font(const std::string& file);

    /// Answers the name that shapes know it by: "filter.custom." or "composite.custom." and its own. The first
    /// definition of a name stays. It is compiled when first drawn, and left out of the picture if that fails.
    std::string defineEffect(EffectDefinition definition);
    /// Null for a name that was never defined.
    const EffectDefinition* findEffect(std::string_view name) const;
    /// Compiles it now, and fails with what the compiler says.
    Status compileEffect(std::string_view name);

    /// For render targets. The first use starts GL.
    Painter& painter();

private:
    Bounds captureArea(const DisplayObject& object, const CaptureOptions& options) const;

    const Files& files_;
    Viewport viewport_;
    const Clock& clock_;
    BackgroundWork background_;  ///< first, so that its threads stop last
    Color clearColor_ = Color::black();
    PixelSize window_;
    int drawCalls_ = 0;
    int64_t picturesLeftOut_ = 0;
    bool isRehearsing_ = false;
    /// Of the frames while they rehearse: when the last began and was shown, and whether it left its share out.
    std::optional<std::chrono::steady_clock::time_point> lastFrameBegan_;
    std::optional<std::chrono::steady_clock::time_point> lastShown_;
    bool hasLeftItsShare_ = false;
    std::map<std::string, EffectDefinition, std::less<>> effects_;
    std::unique_ptr<Painter> painter_;  ///< outlives the textures
    SideContextMaker sideContexts_;
    std::shared_ptr<ShaderCacheWriters> cacheWriters_;
    std::unique_ptr<RehearsalAside> aside_;  ///< while its threads rehearse
    size_t rehearsedAside_ = 0;
    size_t picturesAtSweep_ = 0;           ///< the texture memory at the last sweep of unused textures
    bool picturesChangedAtSweep_ = false;  ///< whether pictures came or went at the last sweep
    TextureCache textures_;
    std::map<std::string, std::shared_ptr<const Font>> fonts_;
    std::map<std::tuple<std::string, double>, std::vector<Vec2>> outlines_;
    /// Outlines being traced aside, until `outlineOf` takes them; each waits for its thread when it goes.
    std::map<std::tuple<std::string, double>, std::unique_ptr<MadeAside<Result<std::vector<Vec2>>>>> tracing_;
};

}  // namespace tw::inline runtime
