/*
 * Draws figures that need more than a single pass straight onto the current surface. An effect
 * fill can first run a pass over its whole source image into a temporary image, then shades the
 * figure from that; masked content is drawn into a separate layer, which is then laid onto the
 * outer surface through the mask. Both detours save `surface_`, move to the other target and move
 * back before the final `emit`. Compiled effects and layers are kept in `effectPrograms_` and
 * `spareLayers_` for later calls.
 */
#include <algorithm>

#include "runtime/base/console.h"
#include "runtime/render/painter.h"

namespace tw::inline runtime {
namespace {

std::array<float, 4> toFloats(double x, double y, double z, double w) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

}  // namespace

bool Painter::fillWithEffect(const Figure& figure, const Placement& placement, const Paint& paint,
                             const GpuImage* image) {
    const EffectDefinition& effect = paint.effect->definition();
    // This reference points into `effectPrograms_` and is still used after the next call may have
    // added an entry, so that container must keep its elements in place.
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
    // This has to come before the figure is placed, because the first pass places a box of its own
    // in the same tessellator. `state` holds only a raw pointer to the result, so `halfDone` keeps
    // it alive past `emit`.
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
    // Replacing makes the result independent of what the new image held. `state` is a copy, so the
    // caller keeps its own program and blend mode.
    state.blendMode = BlendMode::replace();
    const Figure whole = Figure::box(size.toBounds());
    tessellator_.place(whole, {});
    emit(state, {}, false);
    moveTo(outer);
    return result;
}

void Painter::drawThrough(const Bounds& box, const Transform& toPixels, Texture* mask, const Callback& drawContent) {
    constexpr double rimReach = 2;
    // The two extra pixels leave room for a rim outside the box. If nothing of it shows,
    // `drawContent` is never called.
    const auto area = shownPixels(toPixels.apply(box).grown(rimReach));
    if (!area) return;

    auto layer = takeLayer(PixelSize::nearest(area->size()));
    const Surface outer = surface_;
    const Surface aside = surfaceOf(layer.get(), layer->size(), {area->xMin, area->yMin});
    moveTo(aside);
    // A spare layer still holds its last content and may be larger than the area, hence the
    // clearing and the narrower clip.
    gpu_.clear({});
    setClip(*area);
    drawContent();
    moveTo(outer);

    const Figure window = Figure::box(box);
    const Placement placement{toPixels};
    const Paint paint{.texture = mask};
    if (const GpuImage* image = mask ? prepare(*mask, window, placement, paint) : &white_) {
        // Takes a position on the outer target back to pixels, then to a fraction of the layer. If
        // the clip spans x from 300 to 428, pixel 364 becomes 0.5.
        const Transform toLayer = Transform::between(aside.clip, unitSquare) * outer.fromPixels.inverse().value();
        tessellator_.place(window, placement);
        emit({.program = masking_.get(),
              .inputs = {image, layer.get()},
              .uniforms = {.parameters = toFloats(toLayer.a, toLayer.d, toLayer.tx, toLayer.ty)}},
             paint, tessellator_.needsRim(mask != nullptr));
    }
    // The layer is off the list while `drawContent` runs, so a nested call gets a different one.
    // It returns here even when the mask was not ready and nothing was emitted.
    spareLayers_.push_back(std::move(layer));
}

// Layers only grow, so that a swelling popup does not make a new one every frame.
std::unique_ptr<GpuImage> Painter::takeLayer(PixelSize atLeast) {
    constexpr int granule = 128;
    // A length of 130 becomes 256, while 128 stays 128.
    const auto roundedUp = [](int length) { return (length + granule - 1) / granule * granule; };
    PixelSize size{roundedUp(atLeast.width), roundedUp(atLeast.height)};
    if (!spareLayers_.empty()) {
        auto spare = std::move(spareLayers_.back());
        spareLayers_.pop_back();
        // A spare of 256 x 128 asked for 128 x 384 is dropped for a new layer of 256 x 384.
        size = {std::max(size.width, spare->size().width), std::max(size.height, spare->size().height)};
        if (size == spare->size()) return spare;
    }
    return std::make_unique<GpuImage>(gpu_, size);
}

const Result<std::unique_ptr<Program>>& Painter::program(const EffectDefinition& effect, const std::string& fragment) {
    // The key is the address of the source text, not the text, so a definition must stay where it
    // is while its entry is in use. Failures are stored too, so a broken effect is compiled and
    // reported once.
    const auto [entry, isNew] = effectPrograms_.try_emplace(&fragment);
    if (isNew) {
        entry->second = Program::compile(effect, fragment);
        if (!entry->second) printLine("{}", entry->second.error().reason);
    }
    return entry->second;
}

}  // namespace tw::inline runtime
