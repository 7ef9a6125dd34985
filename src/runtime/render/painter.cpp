/*
 * Turns the fills of display objects into GPU states and triangles on one surface at a time.
 * `beginWindow` or `begin` picks the surface, `draw` combines the parent's placement with the
 * object's own, and `fill` gets the picture ready and tries the effect before the plain programs.
 * `emit` sets the state and has the tessellator add the figure; `end` then flushes what is
 * pending, while `abandon` discards it. All of them share `surface_`, whose clip and scissor
 * describe the same area and change together in `setClip`.
 */
#include "runtime/render/painter.h"

#include <algorithm>

#include "runtime/display/display_object.h"
#include "runtime/display/mask.h"

namespace tw::inline runtime {
namespace {

/// From this many pixels across, leaving out the blending is worth a draw call.
constexpr double largeFigure = 128;
constexpr Bounds targetSquare{-1, -1, 1, 1};

std::unique_ptr<Program> builtIn(const std::string& fragment, std::string vertex = {},
                                 Program::Tinting tinting = Program::Tinting::Tinted) {
    return Program::compile({.vertex = std::move(vertex)}, fragment, tinting).value();
}

constexpr std::string_view texturedShade = "vec4 shade(vec2 uv) { return texture(input0, uv); }";

/// Shows input1, a layer, as strongly as input0 is bright. The parameters scale and move the target onto the layer.
std::unique_ptr<Program> maskingProgram() {
    // The dot product averages the three channels: a mask pixel of 0.9, 0.6 and 0 lets half of the
    // layer through.
    return builtIn(R"(
        in vec2 layerCoord;
        vec4 shade(vec2 uv) { return texture(input1, layerCoord) * dot(texture(input0, uv).rgb, vec3(1.0 / 3.0)); })",
                   R"(
        out vec2 layerCoord;
        void prepare() { layerCoord = vertexPosition * parameters.xy + parameters.zw; })");
}

}  // namespace

Painter::Painter(const Clock& clock, double pixelsPerUnit)
    : clock_(clock),
      pixelsPerUnit_(pixelsPerUnit),
      plain_(builtIn("vec4 shade(vec2 uv) { return vec4(1.0); }")),
      textured_(builtIn(std::string(texturedShade))),
      untinted_(builtIn(std::string(texturedShade), {}, Program::Tinting::Untinted)),
      masking_(maskingProgram()),
      white_(gpu_, Bitmap({1, 1}, toPixel(Color::white()))) {}

void Painter::beginWindow(PixelSize size, Color background, Pictures pictures, std::vector<Texture*> awaited) {
    // Null stands for the window, and `end` settles the cover only then.
    target_ = nullptr;
    pictures_ = pictures;
    awaited_ = std::move(awaited);
    leftOut_.clear();
    opaqueBoxes_.clear();
    pictureAreaOverCover_.reset();
    moveTo(surfaceOf(nullptr, size));
    gpu_.clear(toPixel(background));
}

void Painter::begin(GpuImage& image, std::optional<Color> background) {
    target_ = &image;
    // The setting outlasts a frame, so one left by a window that need not wait has to be undone
    // here.
    pictures_ = Pictures::Wait;
    moveTo(surfaceOf(&image, image.size()));
    if (background) gpu_.clear(toPixel(*background));
}

bool Painter::end() {
    // Flushed first, as pending figures still need the programs that `renewCompiled` may replace.
    gpu_.flush();
    renewCompiled();
    uploadedPixels_ = 0;
    if (!target_) settleCover();
    return std::exchange(isAnimating_, false);
}

void Painter::abandon() {
    gpu_.discard();
    isAnimating_ = false;
}

Painter::Surface Painter::surfaceOf(GpuImage* image, PixelSize size, Vec2 corner) {
    const Bounds area = size.toBounds().moved(corner);
    // The window's first row is its lowest.
    const Transform upright{.d = image ? 1.0 : -1.0};
    // The right-hand transform applies first. In a window 100 high, y 0 becomes -1 and is then
    // flipped to 1, the top. `corner` moves the area, so that an image can stand for part of a
    // larger target while figures keep their pixel coordinates.
    return {image, size, upright * Transform::between(area, targetSquare), area, {.size = size}};
}

void Painter::moveTo(const Surface& surface) {
    surface_ = surface;
    gpu_.setTarget(surface.image, surface.size);
}

void Painter::setClip(const Bounds& clip) {
    // Going through `fromPixels` takes in the window's flip and the surface's corner: in a window
    // 100 high, a clip from y 10 to 30 becomes a scissor from 70 to 90.
    const Bounds stored =
        (Transform::between(targetSquare, surface_.size.toBounds()) * surface_.fromPixels).apply(clip);
    surface_.clip = clip;
    surface_.scissor = {static_cast<int>(roundHalfUp(stored.xMin)), static_cast<int>(roundHalfUp(stored.yMin)),
                        PixelSize::nearest(stored.size())};
}

Bounds Painter::withinClip(const Bounds& box) const {
    const Bounds& clip = surface_.clip;
    return {std::max(box.xMin, clip.xMin), std::max(box.yMin, clip.yMin), std::min(box.xMax, clip.xMax),
            std::min(box.yMax, clip.yMax)};
}

std::optional<Bounds> Painter::shownPixels(const Bounds& box) const {
    const Bounds within = withinClip(box);
    // Edges are rounded, not sizes, so boxes that share an edge still meet. A box from 10.2 to
    // 10.4 rounds to nothing, and one outside the clip comes out negative; the test below turns
    // down both.
    const Bounds shown{roundHalfUp(within.xMin), roundHalfUp(within.yMin), roundHalfUp(within.xMax),
                       roundHalfUp(within.yMax)};
    return shown.width() > 0 && shown.height() > 0 ? std::optional(shown) : std::nullopt;
}

void Painter::draw(const DisplayObject& object, const Placement& parent) {
    const Placement own{parent.toPixels * object.localTransform(), parent.alpha * object.alpha()};
    const Mask* mask = object.mask();
    if (!mask) return object.drawWith(*this, own);
    // The mask's transform stands on the right because it is relative to the object, and so moves
    // and turns with it.
    drawThrough(mask->box(), own.toPixels * mask->transform(), mask->texture.get(),
                [&] { object.drawWith(*this, own); });
}

void Painter::fill(const Figure& figure, const Placement& placement, const Paint& paint) {
    const bool isClear = paint.color.a <= 0 && paint.blendMode == BlendMode::normal();
    // Written as a negation so that a zoom that is not a number is turned down along with zero.
    if (isClear || figure.triangles().empty() || !(placement.zoom() > 0)) return;

    const GpuImage* image = nullptr;
    if (paint.texture) {
        // Comes before `prepare`, so that a picture counts towards the covered area even if this
        // frame goes without it.
        notePictureOverCover(figure, placement);
        image = prepare(*paint.texture, figure, placement, paint);
        if (!image) return;
    }
    if (paint.effect && fillWithEffect(figure, placement, paint, image)) return;
    fillPlain(figure, placement, paint, image);
}

void Painter::fillPlain(const Figure& figure, const Placement& placement, const Paint& paint, const GpuImage* image) {
    tessellator_.place(figure, placement);
    // A picture shown whole whose border is clear fades out by itself; a cropped region may cut
    // through solid pixels and still needs the rim.
    const bool hidesEdges = image && image->hasClearBorder() && paint.region == unitSquare;
    const bool withRim = !hidesEdges && tessellator_.needsRim(image != nullptr);

    // Each condition rules out a way for what lies beneath to show through; a full colour in an
    // object at alpha 0.5 fails on the product.
    const bool isOpaque = (!image || image->isOpaque()) && !withRim && !paint.gradient &&
                          paint.color.a * placement.alpha >= 1 && paint.blendMode == BlendMode::normal();
    // At zoom 3 a figure 50 units thick spans 150 pixels and qualifies, at zoom 2 only 100. The
    // cover is noted for smaller opaque figures too.
    const bool skipsBlending = isOpaque && figure.thickness() * placement.zoom() >= largeFigure;
    if (isOpaque) noteCover(figure, placement);
    emit({.program = image ? textured_.get() : plain_.get(),
          .untinted = image ? untinted_.get() : nullptr,
          .inputs = {image},
          .isTiled = paint.isTiled,
          .blendMode = skipsBlending ? BlendMode::replace() : paint.blendMode},
         paint, withRim);
}

void Painter::emit(Gpu::State state, const Paint& paint, bool withRim) {
    state.scissor = surface_.scissor;
    gpu_.setState(state);
    tessellator_.emit(paint, surface_.fromPixels, withRim);
}

void Painter::clip(const Bounds& box, const Transform& toPixels, const Callback& drawContent) {
    const auto isNil = [](double x, double y) { return std::abs(x) + std::abs(y) < 1e-9; };
    // A scissor can only be upright. Without b and c the box is merely scaled or mirrored, without
    // a and d it is turned by a quarter; any other angle needs a layer.
    if (!isNil(toPixels.b, toPixels.c) && !isNil(toPixels.a, toPixels.d)) {
        return drawThrough(box, toPixels, nullptr, drawContent);
    }
    const auto inner = shownPixels(toPixels.apply(box));
    if (!inner) return;
    // A copy, as `setClip` overwrites the original. `shownPixels` has already cut the new box to
    // it, so nested clips can only narrow.
    const Bounds outer = surface_.clip;
    setClip(*inner);
    drawContent();
    setClip(outer);
}

}  // namespace tw::inline runtime
