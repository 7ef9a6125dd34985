#include <algorithm>
#include <chrono>

#include "runtime/render/painter.h"
#include "runtime/render/rehearsal_aside.h"

namespace tw::inline runtime {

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

}  // namespace tw::inline runtime
