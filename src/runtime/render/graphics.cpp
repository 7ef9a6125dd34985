#include "runtime/render/graphics.h"

#include <algorithm>

#include <malloc.h>

#include "runtime/display/stage.h"
#include "runtime/render/font.h"
#include "runtime/render/outline.h"
#include "runtime/render/painter.h"
#include "runtime/render/png_codec.h"

namespace tw::inline runtime {
namespace {

/// Long enough to carry a picture over a change of scene, and short enough that the pictures of earlier scenes do not
/// pile up while a child hurries from scene to scene.
constexpr Milliseconds unusedTextureLife = 1s;
constexpr int stepsBetweenSweeps = 30;
/// For decoding pictures, which are unpacked at some tens of megabytes a second on one core.
constexpr int mostPictureThreads = 3;
/// Of a frame, for meeting drawing states ahead of the scenes.
constexpr Milliseconds rehearsalShare = 3ms;
/// A frame that begins this long after the one before is late already, as after a long step of the game.
constexpr Milliseconds lateFrame = 40ms;
/// The game's own work between showing a frame and drawing the next, beyond which that frame is busy: half a frame.
constexpr Milliseconds busyStep = 8ms;
/// For meeting them first elsewhere. Each compiles code for a good part of a second at the start, and then ends.
constexpr int mostRehearsalThreads = 6;

/// The outline of a PNG file by its bytes, which touches nothing else and so may run on any thread.
Result<std::vector<Vec2>> traceFile(const Result<std::string>& content, double coarseness) {
    if (!content) return content.error();
    const auto bitmap = decodePng(*content);
    if (!bitmap) return bitmap.error();
    return traceOutline(*bitmap, coarseness);
}

}  // namespace

Graphics::Graphics(const Files& files, const Viewport& viewport, const Clock& clock)
    : files_(files),
      viewport_(viewport),
      clock_(clock),
      background_(BackgroundWork::suitableThreads(mostPictureThreads)),
      window_(viewport.pixels),
      textures_(files, viewport.pixelsPerUnit(), &background_) {
    effects_.emplace(gaussianBlurEffect, gaussianBlurDefinition());
}

Graphics::~Graphics() = default;

Painter& Graphics::painter() {
    if (!painter_) painter_ = std::make_unique<Painter>(clock_, viewport_.pixelsPerUnit());
    return *painter_;
}

void Graphics::rehearseDrawing() {
    isRehearsing_ = true;
    if (!sideContexts_ || aside_ || painter().hasRehearsed()) return;
    aside_ =
        std::make_unique<RehearsalAside>(sideContexts_, BackgroundWork::suitableThreads(mostRehearsalThreads),
                                         painter().rehearsalCount(), clock_, viewport_.pixelsPerUnit(), cacheWriters_);
}

size_t Graphics::rehearsedAside() const {
    return aside_ ? aside_->metAside() : rehearsedAside_;
}

void Graphics::draw(Stage& stage, PixelSize window, Pictures pictures) {
    window_ = window;
    const Bounds visible = viewport_.visible();
    const double zoom = std::min(window.width / visible.width(), window.height / visible.height());
    const Bounds picture = Bounds::around(window.toBounds().center(), visible.size() * zoom);

    Painter& frame = painter();
    if (isRehearsing_) {
        if (aside_) aside_->update();
        // A state met in the window may cost a few milliseconds even once it is on the disk, more than a frame that
        // is late already can spare: such a frame leaves its share to the next, which does not.
        const auto now = std::chrono::steady_clock::now();
        const bool isLate = aside_ && lastFrameBegan_ && now - *lastFrameBegan_ > lateFrame;
        // So does a frame whose own step did much, such as building a scene, which has a long drawing ahead.
        const bool isBusy = lastShown_ && now - *lastShown_ > busyStep;
        const bool leavesItsShare = (isLate || isBusy) && !hasLeftItsShare_;
        lastFrameBegan_ = now;
        hasLeftItsShare_ = leavesItsShare;
        if (!leavesItsShare) isRehearsing_ = frame.rehearse(window, rehearsalShare, aside_.get());
    }
    int64_t callsBefore = frame.gpu().drawCalls();
    stage.markDrawn();
    const auto drawOnce = [&](std::vector<Texture*> awaited) {
        frame.beginWindow(window, clearColor_.withAlpha(1), pictures, std::move(awaited));
        frame.clip(picture, {}, [&] { frame.draw(stage, {Transform::between(visible, picture)}); });
    };
    drawOnce({});
    // A picture not yet ready is waited for only where it would show, which is known once the frame is drawn.
    if (auto missing = frame.missingPictures(); !missing.empty()) {
        frame.abandon();
        std::ranges::sort(missing);
        missing.erase(std::ranges::unique(missing).begin(), missing.end());
        for (Texture* texture : missing) texture->hurry();
        callsBefore = frame.gpu().drawCalls();
        drawOnce(std::move(missing));
        picturesLeftOut_ += std::ssize(frame.missingPictures());
    }
    if (frame.end() || isRehearsing_) stage.invalidate();
    drawCalls_ = static_cast<int>(frame.gpu().drawCalls() - callsBefore);
    textures_.endTrials();
}

Bitmap Graphics::readScreen() {
    painter().gpu().setTarget(nullptr, window_);
    Bitmap screen = painter().gpu().read();
    screen.flipRows();
    screen.makeOpaque();
    return screen;
}

Bitmap Graphics::screenshot(Stage& stage) {
    draw(stage, viewport_.pixels);
    return readScreen();
}

Bounds Graphics::captureArea(const DisplayObject& object, const CaptureOptions& options) const {
    const Bounds area = options.area ? *options.area : object.contentBounds();
    if (!options.cropToScreen) return area;
    const Bounds screen = viewport_.visible();
    return {std::max(area.xMin, screen.xMin), std::max(area.yMin, screen.yMin), std::min(area.xMax, screen.xMax),
            std::min(area.yMax, screen.yMax)};
}

Result<Bitmap> Graphics::capture(const DisplayObject& object, const CaptureOptions& options) {
    const Bounds area = captureArea(object, options);
    const PixelSize size = viewport_.pixelsOf(area.size());
    if (!Bitmap::isSane(size) || !painter().gpu().canHold(size)) {
        return failure("cannot capture an area of {:.0f} x {:.0f} units", area.width(), area.height());
    }

    GpuImage image(painter().gpu(), size);
    const Transform toContent = object.parent() ? object.parent()->worldTransform() : Transform{};
    painter().begin(image, options.background);
    painter().draw(object, {Transform::between(area, size.toBounds()) * toContent});
    painter().end();
    return image.read();
}

Result<std::shared_ptr<Texture>> Graphics::captureTexture(const DisplayObject& object, const CaptureOptions& options) {
    auto bitmap = capture(object, options);
    if (!bitmap) return bitmap.error();
    return makeTexture(std::move(*bitmap), captureArea(object, options).size());
}

Status Graphics::captureToFile(const DisplayObject& object, const FilePath& file, const CaptureOptions& options) {
    const auto bitmap = capture(object, options);
    if (!bitmap) return bitmap.error();
    const auto png = encodePng(*bitmap);
    return png ? files_.replace(file, *png) : png.error();
}

Result<std::shared_ptr<Texture>> Graphics::loadTexture(const FilePath& file) {
    const auto texture = textures_.load(file);
    if (!texture) return texture.error();
    return {*texture};
}

Result<std::shared_ptr<Texture>> Graphics::preload(const FilePath& file) {
    const auto texture = textures_.load(file);
    if (!texture) return texture.error();
    if (const Status uploaded = (*texture)->upload(painter().gpu()); !uploaded) return uploaded.error();
    return {*texture};
}

Result<std::shared_ptr<Texture>> Graphics::prefetch(const FilePath& file) {
    const auto texture = textures_.load(file);
    if (!texture) return texture.error();
    (*texture)->isReadyFor(0);
    return {*texture};
}

Result<std::shared_ptr<const ImageSheet>> Graphics::loadSheet(const FilePath& file, ImageSheet::Options options) {
    const auto texture = loadTexture(file);
    if (!texture) return texture.error();
    return std::make_shared<const ImageSheet>(*texture, std::move(options));
}

Result<Bitmap> Graphics::loadBitmap(const FilePath& file) const {
    return readPng(files_, file);
}

size_t Graphics::textureMemory() const {
    return painter_ ? painter_->gpu().textureMemory() : 0;
}

void Graphics::update() {
    // Its threads go on after the frames have met every state, and are let go once they are done.
    if (aside_ && !isRehearsing_ && aside_->isDone()) {
        rehearsedAside_ = aside_->metAside();
        aside_.reset();
    }
    if (clock_.frame() % stepsBetweenSweeps != 0) return;
    // The allocator keeps what is freed, for the sake of drawing (see the window). A few seconds after a change of
    // scene, when the old scene's pictures go, is the time to give back what the old scene held; and so is any sweep
    // after pictures came or went, as unpacking and reducing them and copying them to the GPU leave megabytes free
    // between blocks still in use, which the allocator would otherwise keep.
    const bool hasDropped = textures_.age(stepsBetweenSweeps * stepTime, unusedTextureLife) > 0;
    const bool picturesChanged = hasDropped || textureMemory() != picturesAtSweep_;
    // The graphics driver lets go of a picture's memory only once the frames that drew it are done, and of a picture's
    // first copy on the GPU once it is drawn with its mipmaps: the sweep after one at which pictures came or went gives
    // back what they left.
    if (picturesChanged || picturesChangedAtSweep_) malloc_trim(0);
    picturesAtSweep_ = textureMemory();
    picturesChangedAtSweep_ = picturesChanged;
}

Result<std::vector<Vec2>> Graphics::outlineOf(const FilePath& file, double coarseness) {
    const bool isConstant = file.base == Directory::Resource;
    const std::tuple key{file.name, coarseness};
    if (isConstant && outlines_.contains(key)) return outlines_.at(key);
    if (const auto traced = tracing_.find(key); traced != tracing_.end()) {
        auto outline = traced->second->take();
        tracing_.erase(traced);
        if (outline) outlines_.emplace(key, *outline);
        return outline;
    }

    const auto bitmap = loadBitmap(file);
    if (!bitmap) return bitmap.error();
    auto outline = traceOutline(*bitmap, coarseness);
    if (isConstant) outlines_.emplace(key, outline);
    return outline;
}

void Graphics::prefetchOutline(const FilePath& file, double coarseness) {
    std::tuple key{file.name, coarseness};
    if (file.base != Directory::Resource || outlines_.contains(key) || tracing_.contains(key)) return;
    // Files are read on the game's thread alone; the thread gets the bytes and hands back the finished points.
    tracing_.emplace(std::move(key),
                     std::make_unique<MadeAside<Result<std::vector<Vec2>>>>(
                         [content = files_.read(file), coarseness] { return traceFile(content, coarseness); }));
}

Result<std::vector<Vec2>> Graphics::outlineOf(const ImageSheet& sheet, int frame, double coarseness) const {
    const auto bitmap = sheet.texture()->pixels();
    if (!bitmap) return bitmap.error();
    const Bounds whole = bitmap->size().toBounds();
    const Bounds cut = Transform::between({0, 0, 1, 1}, whole).apply(sheet.region(frame));
    const PixelSize size = PixelSize::nearest(cut.size());
    if (!Bitmap::isSane(size) || !cut.overlaps(whole)) return failure("frame {} has no pixels", frame);

    const PixelSize corner = PixelSize::nearest({cut.xMin, cut.yMin});
    auto outline = traceOutline(bitmap->cropped(corner.width, corner.height, size), coarseness);
    for (Vec2& point : outline) point *= sheet.frame(frame).width / size.width;
    return outline;
}

std::shared_ptr<const Font> Graphics::font(const std::string& file) {
    auto& known = fonts_[file];
    if (known) return known;
    if (file.empty()) return known = Font::system();
    if (auto content = files_.read(file)) known = Font::parse(std::move(*content)).valueOr(nullptr);
    if (!known) known = font({});
    return known;
}

std::string Graphics::defineEffect(EffectDefinition definition) {
    for (const auto& parameter : definition.parameters) {
        require(parameter.slot >= 0 && parameter.slot < std::ssize(Effect::Values{}) && parameter.min <= parameter.max,
                "the parameter {} of the effect {} has a bad slot or range", parameter.name, definition.name);
    }
    const bool isFilter = definition.category == EffectDefinition::Category::Filter;
    std::string name = fmt::format("{}.custom.{}", isFilter ? "filter" : "composite", definition.name);
    effects_.try_emplace(name, std::move(definition));
    return name;
}

const EffectDefinition* Graphics::findEffect(std::string_view name) const {
    const auto found = effects_.find(name);
    return found == effects_.end() ? nullptr : &found->second;
}

Status Graphics::compileEffect(std::string_view name) {
    const EffectDefinition* effect = findEffect(name);
    if (!effect) return failure("there is no effect {}", name);
    if (const auto& pass = painter().program(*effect, effect->fragment); !pass) return pass.error();
    if (effect->firstPass.empty()) return {};
    const auto& pass = painter().program(*effect, effect->firstPass);
    return pass ? Status() : pass.error();
}

}  // namespace tw::inline runtime
