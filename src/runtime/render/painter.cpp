#include "runtime/render/painter.h"

#include <algorithm>
#include <chrono>

#include "runtime/base/console.h"
#include "runtime/display/display_object.h"
#include "runtime/display/mask.h"
#include "runtime/render/rehearsal_aside.h"
#include "runtime/render/texture.h"

namespace tw::inline runtime {
namespace {

/// Below this many pixels a texel, plain filtering skips texels.
constexpr double shimmerZoom = 0.7;
/// From this many pixels across, leaving out the blending is worth a draw call.
constexpr double largeFigure = 128;
/// The pixels a frame first puts on the GPU for pictures that it may go without, as they are hidden, while the window
/// is covered: about two thirds of a screen of 768 x 1024. A scene built behind the logo or the loading overlay thus
/// uploads its pictures over a few frames, not in one.
constexpr int64_t uploadShare = int64_t{1} << 19;
constexpr Bounds targetSquare{-1, -1, 1, 1};
constexpr Bounds unitSquare{0, 0, 1, 1};

std::unique_ptr<Program> builtIn(const std::string& fragment, std::string vertex = {},
                                 Program::Tinting tinting = Program::Tinting::Tinted) {
    return Program::compile({.vertex = std::move(vertex)}, fragment, tinting).value();
}

constexpr std::string_view texturedShade = "vec4 shade(vec2 uv) { return texture(input0, uv); }";

/// Shows input1, a layer, as strongly as input0 is bright. The parameters scale and move the target onto the layer.
std::unique_ptr<Program> maskingProgram() {
    return builtIn(R"(
        in vec2 layerCoord;
        vec4 shade(vec2 uv) { return texture(input1, layerCoord) * dot(texture(input0, uv).rgb, vec3(1.0 / 3.0)); })",
                   R"(
        out vec2 layerCoord;
        void prepare() { layerCoord = vertexPosition * parameters.xy + parameters.zw; })");
}

std::array<float, 4> toFloats(double x, double y, double z, double w) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

/// The whole pixels that both boxes cover; absent when there are none.
std::optional<Bounds> sharedPixels(const Bounds& box, const Bounds& clip) {
    const Bounds shared{roundHalfUp(std::max(box.xMin, clip.xMin)), roundHalfUp(std::max(box.yMin, clip.yMin)),
                        roundHalfUp(std::min(box.xMax, clip.xMax)), roundHalfUp(std::min(box.yMax, clip.yMax))};
    return shared.width() > 0 && shared.height() > 0 ? std::optional(shared) : std::nullopt;
}

/// Whether an opaque box hides all of the other, counting a pixel that it covers only in part.
bool hides(const Bounds& cover, const Bounds& box) {
    const Bounds reach = cover.grown(0.5);
    return reach.contains({box.xMin, box.yMin}) && reach.contains({box.xMax, box.yMax});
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
    pictures_ = Pictures::Wait;
    moveTo(surfaceOf(&image, image.size()));
    if (background) gpu_.clear(toPixel(*background));
}

bool Painter::end() {
    gpu_.flush();
    renewCompiled();
    uploadedPixels_ = 0;
    if (!target_) {
        // The logo or the loading overlay, with a few small pictures over it, not a background under a scene.
        isCovered_ =
            pictureAreaOverCover_ && *pictureAreaOverCover_ < 0.5 * surface_.clip.width() * surface_.clip.height();
    }
    return std::exchange(isAnimating_, false);
}

void Painter::abandon() {
    gpu_.discard();
    isAnimating_ = false;
}

std::vector<Texture*> Painter::missingPictures() const {
    std::vector<Texture*> missing;
    for (const LeftOut& each : leftOut_) {
        const auto hidesIt = [&](const Bounds& cover) { return hides(cover, each.box); };
        if (std::none_of(opaqueBoxes_.begin() + static_cast<std::ptrdiff_t>(each.opaqueBefore), opaqueBoxes_.end(),
                         hidesIt)) {
            missing.push_back(each.texture);
        }
    }
    return missing;
}

Painter::Surface Painter::surfaceOf(GpuImage* image, PixelSize size, Vec2 corner) {
    const Bounds area = size.toBounds().moved(corner);
    // The window's first row is its lowest.
    const Transform upright{.d = image ? 1.0 : -1.0};
    return {image, size, upright * Transform::between(area, targetSquare), area, {.size = size}};
}

void Painter::moveTo(const Surface& surface) {
    surface_ = surface;
    gpu_.setTarget(surface.image, surface.size);
}

void Painter::setClip(const Bounds& clip) {
    const Bounds stored =
        (Transform::between(targetSquare, surface_.size.toBounds()) * surface_.fromPixels).apply(clip);
    surface_.clip = clip;
    surface_.scissor = {static_cast<int>(roundHalfUp(stored.xMin)), static_cast<int>(roundHalfUp(stored.yMin)),
                        PixelSize::nearest(stored.size())};
}

void Painter::draw(const DisplayObject& object, const Placement& parent) {
    const Placement own{parent.toPixels * object.localTransform(), parent.alpha * object.alpha()};
    const Mask* mask = object.mask();
    if (!mask) return object.drawWith(*this, own);
    drawThrough(mask->box(), own.toPixels * mask->transform(), mask->texture.get(),
                [&] { object.drawWith(*this, own); });
}

void Painter::fill(const Figure& figure, const Placement& placement, const Paint& paint) {
    const bool isClear = paint.color.a <= 0 && paint.blendMode == BlendMode::normal();
    if (isClear || figure.triangles().empty() || !(placement.zoom() > 0)) return;

    if (paint.texture && !surface_.image && pictureAreaOverCover_) {
        const auto box = sharedPixels(placement.toPixels.apply(figure.bounds()), surface_.clip);
        if (box) *pictureAreaOverCover_ += box->width() * box->height();
    }
    const GpuImage* image = paint.texture ? prepare(*paint.texture, figure, placement, paint) : nullptr;
    if (paint.texture && !image) return;
    if (paint.effect && fillWithEffect(figure, placement, paint, image)) return;
    fillPlain(figure, placement, paint, image);
}

const GpuImage* Painter::prepare(Texture& texture, const Figure& figure, const Placement& placement,
                                 const Paint& paint) {
    const PixelSize full = texture.pixelSize();
    const double shownTexels = std::abs(paint.region.width() * full.width * paint.region.height() * full.height);
    const double zoom = placement.zoom() / (figure.uvDensity() * std::sqrt(shownTexels));

    // Effects count in the texels of the file.
    const double wanted = paint.effect ? 1 : zoom;
    const bool waits = pictures_ == Pictures::Wait || std::ranges::find(awaited_, &texture) != awaited_.end();
    GpuImage* image = nullptr;
    if (waits || (texture.isReadyFor(wanted) && mayUpload(texture))) {
        image = texture.imageFor(gpu_, wanted);
    } else if (image = texture.imageAtHand(); image) {
        keepAnimating();  // coarser than it should be, until the finer pixels are ready
    } else if (!isCovered_ && isVisible(paint, placement)) {
        // Drawn where it shows in a frame that nothing is likely to cover, as the last one was not: it would most
        // likely be waited for all the same, in a second drawing of the whole frame.
        image = texture.imageFor(gpu_, wanted);
    } else {
        leaveOut(texture, figure, placement, paint);
        keepAnimating();
        return nullptr;
    }
    if (!image || image == target_) return nullptr;
    if (zoom * full.width < shimmerZoom * image->size().width && !texture.makeMipmaps(*image, pictures_))
        keepAnimating();
    return image;
}

bool Painter::mayUpload(const Texture& texture) {
    // Elsewhere a picture put off would most likely show, and the frame would be drawn twice. A coarser copy on the
    // GPU would show instead of the finer one that is ready.
    if (!isCovered_ || texture.imageAtHand()) return true;
    if (uploadedPixels_ >= uploadShare) return false;
    uploadedPixels_ += int64_t{texture.pixelSize().width} * texture.pixelSize().height;
    return true;
}

bool Painter::isVisible(const Paint& paint, const Placement& placement) {
    // Fainter than half a step of a colour channel, it would leave every pixel as it was.
    constexpr double unseenAlpha = 0.5 / 255;
    return paint.color.a * placement.alpha >= unseenAlpha;
}

void Painter::leaveOut(Texture& texture, const Figure& figure, const Placement& placement, const Paint& paint) {
    if (!isVisible(paint, placement)) return;
    const auto box = sharedPixels(placement.toPixels.apply(figure.bounds()), surface_.clip);
    if (box) leftOut_.push_back({&texture, *box, opaqueBoxes_.size()});
}

void Painter::noteCover(const Figure& figure, const Placement& placement) {
    const Transform& toPixels = placement.toPixels;
    const bool isUpright = (toPixels.b == 0 && toPixels.c == 0) || (toPixels.a == 0 && toPixels.d == 0);
    if (surface_.image || !figure.isBox() || !isUpright) return;
    const Bounds box = toPixels.apply(figure.bounds());
    const Bounds& clip = surface_.clip;
    const Bounds covered{std::max(box.xMin, clip.xMin), std::max(box.yMin, clip.yMin), std::min(box.xMax, clip.xMax),
                         std::min(box.yMax, clip.yMax)};
    if (covered.width() <= 0 || covered.height() <= 0) return;
    opaqueBoxes_.push_back(covered);
    if (hides(covered, surface_.size.toBounds())) pictureAreaOverCover_ = 0;
}

void Painter::fillPlain(const Figure& figure, const Placement& placement, const Paint& paint, const GpuImage* image) {
    tessellator_.place(figure, placement);
    const bool hidesEdges = image && image->hasClearBorder() && paint.region == unitSquare;
    const bool withRim = !hidesEdges && tessellator_.needsRim(image != nullptr);

    const bool isOpaque = (!image || image->isOpaque()) && !withRim && !paint.gradient &&
                          paint.color.a * placement.alpha >= 1 && paint.blendMode == BlendMode::normal();
    const bool skipsBlending = isOpaque && figure.thickness() * placement.zoom() >= largeFigure;
    if (isOpaque) noteCover(figure, placement);
    emit({.program = image ? textured_.get() : plain_.get(),
          .untinted = image ? untinted_.get() : nullptr,
          .inputs = {image},
          .isTiled = paint.isTiled,
          .blendMode = skipsBlending ? BlendMode::replace() : paint.blendMode},
         paint, withRim);
}

bool Painter::fillWithEffect(const Figure& figure, const Placement& placement, const Paint& paint,
                             const GpuImage* image) {
    const EffectDefinition& effect = paint.effect->definition();
    const auto& lastPass = program(effect, effect.fragment);
    const auto* firstPass = effect.firstPass.empty() ? nullptr : &program(effect, effect.firstPass);
    if (!lastPass || (firstPass && !*firstPass)) return false;
    if (effect.isTimeDependent) keepAnimating();

    const GpuImage* first = image ? image : &white_;
    const GpuImage* second = paint.secondTexture ? prepare(*paint.secondTexture, figure, placement, paint) : nullptr;
    const Size texels = first->size().toSize();
    Gpu::State state{
        .program = lastPass->get(),
        .inputs = {first, second ? second : &white_},
        .isTiled = paint.isTiled,
        .blendMode = paint.blendMode,
        .uniforms = {.parameters = paint.effect->values(),
                     .texelSize = toFloats(1 / texels.width, 1 / texels.height, 1 / pixelsPerUnit_, 1 / pixelsPerUnit_),
                     .elapsed = static_cast<float>(Seconds(clock_.now() + Clock::tolerance).count())}};
    const auto halfDone = firstPass ? runFirstPass(***firstPass, state) : nullptr;
    if (halfDone) state.inputs[0] = halfDone.get();

    tessellator_.place(figure, placement);
    emit(state, paint, false);
    return true;
}

std::unique_ptr<GpuImage> Painter::runFirstPass(const Program& program, Gpu::State state) {
    const PixelSize size = state.inputs[0]->size();
    auto result = std::make_unique<GpuImage>(gpu_, size);
    const Surface outer = surface_;
    moveTo(surfaceOf(result.get(), size));

    state.program = &program;
    state.blendMode = BlendMode::replace();
    const Figure whole = Figure::box(size.toBounds());
    tessellator_.place(whole, {});
    emit(state, {}, false);
    moveTo(outer);
    return result;
}

void Painter::emit(Gpu::State state, const Paint& paint, bool withRim) {
    state.scissor = surface_.scissor;
    gpu_.setState(state);
    tessellator_.emit(paint, surface_.fromPixels, withRim);
}

void Painter::clip(const Bounds& box, const Transform& toPixels, const Callback& drawContent) {
    const auto isNil = [](double x, double y) { return std::abs(x) + std::abs(y) < 1e-9; };
    if (!isNil(toPixels.b, toPixels.c) && !isNil(toPixels.a, toPixels.d)) {
        return drawThrough(box, toPixels, nullptr, drawContent);
    }
    const auto inner = sharedPixels(toPixels.apply(box), surface_.clip);
    if (!inner) return;
    const Bounds outer = surface_.clip;
    setClip(*inner);
    drawContent();
    setClip(outer);
}

void Painter::drawThrough(const Bounds& box, const Transform& toPixels, Texture* mask, const Callback& drawContent) {
    constexpr double rimReach = 2;
    const auto area = sharedPixels(toPixels.apply(box).grown(rimReach), surface_.clip);
    if (!area) return;

    auto layer = takeLayer(PixelSize::nearest(area->size()));
    const Surface outer = surface_;
    const Surface aside = surfaceOf(layer.get(), layer->size(), {area->xMin, area->yMin});
    moveTo(aside);
    gpu_.clear({});
    setClip(*area);
    drawContent();
    moveTo(outer);

    const Figure window = Figure::box(box);
    const Placement placement{toPixels};
    const Paint paint{.texture = mask};
    if (const GpuImage* image = mask ? prepare(*mask, window, placement, paint) : &white_) {
        const Transform toLayer = Transform::between(aside.clip, unitSquare) * outer.fromPixels.inverse().value();
        tessellator_.place(window, placement);
        emit({.program = masking_.get(),
              .inputs = {image, layer.get()},
              .uniforms = {.parameters = toFloats(toLayer.a, toLayer.d, toLayer.tx, toLayer.ty)}},
             paint, tessellator_.needsRim(mask != nullptr));
    }
    spareLayers_.push_back(std::move(layer));
}

// Layers only grow, so that a swelling popup does not make a new one every frame.
std::unique_ptr<GpuImage> Painter::takeLayer(PixelSize atLeast) {
    constexpr int granule = 128;
    const auto roundedUp = [](int length) { return (length + granule - 1) / granule * granule; };
    PixelSize size{roundedUp(atLeast.width), roundedUp(atLeast.height)};
    if (!spareLayers_.empty()) {
        auto spare = std::move(spareLayers_.back());
        spareLayers_.pop_back();
        size = {std::max(size.width, spare->size().width), std::max(size.height, spare->size().height)};
        if (size == spare->size()) return spare;
    }
    return std::make_unique<GpuImage>(gpu_, size);
}

bool Painter::rehearse(PixelSize window, Milliseconds budget, const RehearsalAside* aside) {
    const auto start = std::chrono::steady_clock::now();
    const size_t count = rehearsalCount();
    gpu_.watchCompiles(aside != nullptr);
    while (rehearsed_ < count && (!aside || aside->isReady(rehearsed_))) {
        // Alone, it compiles every state itself, and files each as the threads aside do.
        aside ? rehearseOne(rehearsed_, window) : rehearseAfresh(rehearsed_, window);
        ++rehearsed_;
        renewCompiled();
        if (std::chrono::steady_clock::now() - start >= budget) break;
    }
    if (rehearsed_ < count) return true;
    gpu_.watchCompiles(false);
    rehearsals_.clear();
    rehearsalImages_.clear();
    hasRehearsed_ = true;
    return false;
}

size_t Painter::rehearsalCount() {
    if (!hasRehearsed_ && rehearsals_.empty()) rehearsals_ = rehearsals();
    return hasRehearsed_ ? rehearsed_ : rehearsals_.size();
}

void Painter::rehearseOne(size_t state, PixelSize window) {
    rehearsalWindow_ = window;
    rehearsals_.at(state)();
    gpu_.flush();
}

void Painter::rehearseAfresh(size_t state, PixelSize window) {
    renewPrograms();
    rehearseOne(state, window);
}

void Painter::renewPrograms() {
    for (Program* program : {plain_.get(), textured_.get(), untinted_.get(), masking_.get()}) program->renew();
}

void Painter::renewCompiled() {
    const std::vector<const Program*> compiled = gpu_.takeCompiled();
    for (Program* program : {plain_.get(), textured_.get(), untinted_.get(), masking_.get()}) {
        if (std::ranges::find(compiled, program) != compiled.end()) program->renew();
    }
}

std::vector<std::function<void()>> Painter::rehearsals() {
    // The code depends on whether each side of a picture is a power of two, and on whether it has mipmaps.
    struct Picture {
        const GpuImage* plain;
        const GpuImage* mipmapped;
    };
    std::vector<Picture> pictures;
    for (const PixelSize size : {PixelSize{3, 3}, PixelSize{2, 2}, PixelSize{2, 3}, PixelSize{3, 2}}) {
        const Bitmap bitmap(size, Pixel{255, 255, 255, 255});
        auto plain = std::make_unique<GpuImage>(gpu_, bitmap);
        auto mipmapped = std::make_unique<GpuImage>(gpu_, bitmap);
        mipmapped->makeMipmaps(bitmap.mipmapLevels());
        pictures.push_back({plain.get(), mipmapped.get()});
        rehearsalImages_.push_back(std::move(plain));
        rehearsalImages_.push_back(std::move(mipmapped));
    }
    // A picture of its own to draw into, and the window, whose frame is cleared after.
    GpuImage* aside = rehearsalImages_.emplace_back(std::make_unique<GpuImage>(gpu_, PixelSize{4, 4})).get();

    struct Drawing {
        GpuImage* target;
        Gpu::State state;
        Pixel tint;
    };
    std::vector<Drawing> drawings;
    const Pixel tinted{128, 128, 128, 255};
    const Pixel white{255, 255, 255, 255};
    // Each once, where it first comes.
    const auto add = [&](GpuImage* target, const Gpu::State& state) {
        const bool isMet = std::ranges::any_of(
            drawings, [&](const Drawing& drawing) { return drawing.target == target && drawing.state == state; });
        if (!isMet) drawings.push_back({target, state, state.program == untinted_.get() ? white : tinted});
    };
    const auto addPicture = [&](GpuImage* target, Program* program, const GpuImage* image, BlendMode blend,
                                bool isTiled = false) {
        add(target, {.program = program, .inputs = {image}, .isTiled = isTiled, .blendMode = blend});
    };
    const auto addPictures = [&](GpuImage* target, bool isTiled, BlendMode blend) {
        for (const bool isMipmapped : {false, true}) {
            for (const Picture& picture : pictures) {
                const GpuImage* image = isMipmapped ? picture.mipmapped : picture.plain;
                for (Program* program : {untinted_.get(), textured_.get()}) {
                    addPicture(target, program, image, blend, isTiled);
                }
            }
        }
    };
    // First those that the splash's first frames and home's meet, so that the threads aside have them on the disk by
    // then: the logo as it comes and with its mipmaps, the page under it, and the kinds of home's pictures.
    const Picture& uneven = pictures[0];
    const Picture& even = pictures[1];
    addPicture(nullptr, untinted_.get(), uneven.plain, BlendMode::normal());
    addPicture(nullptr, untinted_.get(), uneven.mipmapped, BlendMode::normal());
    add(nullptr, {.program = plain_.get(), .blendMode = BlendMode::replace()});
    add(nullptr, {.program = plain_.get()});
    addPicture(nullptr, textured_.get(), even.plain, BlendMode::normal());
    addPicture(nullptr, textured_.get(), uneven.plain, BlendMode::normal());
    addPicture(nullptr, textured_.get(), uneven.mipmapped, BlendMode::normal());
    addPicture(nullptr, untinted_.get(), even.plain, BlendMode::replace());
    addPicture(nullptr, textured_.get(), even.mipmapped, BlendMode::normal());
    for (GpuImage* target : {static_cast<GpuImage*>(nullptr), aside}) {
        for (const BlendMode blend : {BlendMode::normal(), BlendMode::replace()}) {
            add(target, {.program = plain_.get(), .blendMode = blend});
            addPictures(target, false, blend);
        }
        for (const Picture& layer : pictures)
            add(target, {.program = masking_.get(), .inputs = {&white_, layer.plain}});
    }
    // Then the rarer ones: tiled pictures, and the other blends (of particles, skeletons and rubbers).
    for (GpuImage* target : {static_cast<GpuImage*>(nullptr), aside}) addPictures(target, true, BlendMode::normal());
    for (const BlendMode blend : {BlendMode::screen(), BlendMode::add(), BlendMode::multiply(), BlendMode::erase()}) {
        add(nullptr, {.program = plain_.get(), .blendMode = blend});
        addPictures(nullptr, false, blend);
    }
    addPictures(aside, false, BlendMode::erase());
    // A picture as a mask (a popup's window, the strip of a race), plain or reduced, over a layer of any sides. The
    // game's masks have no side of a power of two, at any size, and each of these states lengthens every start.
    for (const GpuImage* mask : {pictures[0].plain, pictures[0].mipmapped}) {
        for (const Picture& layer : pictures) add(nullptr, {.program = masking_.get(), .inputs = {mask, layer.plain}});
    }

    std::vector<std::function<void()>> meetings;
    meetings.reserve(drawings.size());
    for (const auto& [target, state, tint] : drawings) {
        meetings.emplace_back([this, target, state, tint] {
            const PixelSize size = target ? target->size() : rehearsalWindow_;
            gpu_.setTarget(target, size);
            Gpu::State placed = state;
            placed.scissor = {.size = size};
            gpu_.setState(placed);
            for (const auto& [x, y] : {std::pair{-1.0F, -1.0F}, {-0.9F, -1.0F}, {-1.0F, -0.9F}}) {
                gpu_.addVertex({x, y, 0, 0, tint});
                gpu_.addCorner(gpu_.vertexCount() - 1);
            }
        });
    }
    return meetings;
}

const Result<std::unique_ptr<Program>>& Painter::program(const EffectDefinition& effect, const std::string& fragment) {
    const auto [entry, isNew] = effectPrograms_.try_emplace(&fragment);
    if (isNew) {
        entry->second = Program::compile(effect, fragment);
        if (!entry->second) printLine("{}", entry->second.error().reason);
    }
    return entry->second;
}

}  // namespace tw::inline runtime
