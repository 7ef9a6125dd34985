/*
 * Works out the frame from a starting progress plus the clock time since `playingSince_`, so no
 * step is needed per frame. Progress counts frames over all runs; an empty `playingSince_` means
 * it stands still. Each draw asks for `sheetFrame()` anew.
 */
#include "runtime/display/sprite.h"

#include "runtime/display/stage.h"
#include "runtime/render/graphics.h"
#include "runtime/render/painter.h"

namespace tw::inline runtime {

Sprite::Sprite(Parent parent, const std::shared_ptr<const ImageSheet>& sheet, std::vector<Sequence> sequences)
    : ImageRect(parent, sheet, 1), sequences_(std::move(sequences)) {
    require(!sequences_.empty(), "a sprite needs a sequence");
    for (Sequence& each : sequences_) {
        if (!each.sheet) each.sheet = sheet;
        if (each.frames.empty()) each.frames = {1};
        // The list is not empty by now, as `minmax` requires.
        const auto [lowest, highest] = std::ranges::minmax(each.frames);
        require(lowest >= 1 && highest <= each.sheet->frameCount(), "the sequence {} leaves its sheet", each.name);
    }
    select(0);
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &Sequence::name);
    require(found != sequences_.end(), "the sprite has no sequence {}", name);
    select(found - sequences_.begin());
}

void Sprite::select(size_t sequence) {
    current_ = sequence;
    startingProgress_ = 0;
    playingSince_.reset();
    // Comes last, because `sheetFrame()` reads the three fields above.
    showFrame(sequences_[current_].sheet, sheetFrame());
}

int Sprite::frame() const {
    // With 4 frames, a progress of 5.3 leaves 1.3, which is frame 2. An ended sequence holds its
    // last frame, where the remainder could wrap to the first.
    return hasEnded() ? numFrames() : static_cast<int>(std::fmod(progress(), numFrames())) + 1;
}

void Sprite::setFrame(int frame) {
    // Restarts the clock so that time already played is not added to the new frame. Completed runs
    // are forgotten too.
    playingSince_ = isPlaying() ? std::optional(now()) : std::nullopt;
    startingProgress_ = std::clamp(frame, 1, numFrames()) - 1;
    changed();
}

void Sprite::play() {
    if (isPlaying()) return;
    if (hasEnded()) startingProgress_ = 0;
    playingSince_ = now();
    changed();
}

void Sprite::pause() {
    // Must precede the reset, since `progress()` needs the starting time.
    startingProgress_ = progress();
    playingSince_.reset();
}

Milliseconds Sprite::now() const {
    return stage().graphics().clock().now();
}

double Sprite::progress() const {
    if (!playingSince_) return startingProgress_;
    // A run of 1000 ms over 4 frames gives 250 ms for each.
    const Milliseconds frameTime = sequence().time > 0ms ? sequence().time / numFrames() : stepTime;
    return startingProgress_ + (now() - *playingSince_ + Clock::tolerance) / frameTime;
}

bool Sprite::hasEnded() const {
    // Two loops of 4 frames end at a progress of 8.
    return sequence().loopCount > 0 && progress() >= static_cast<double>(sequence().loopCount) * numFrames();
}

Bounds Sprite::extent() const {
    const Size size = sequence().sheet->frameSize(sheetFrame());
    return {0, 0, size.width, size.height};
}

Paint Sprite::fillPaint(Painter& painter, double pixelsPerUnit) const {
    // Requested from drawing, so a sprite out of view asks for no further frames.
    if (isPlaying()) painter.keepAnimating();
    return ImageRect::fillPaint(painter, pixelsPerUnit);
}

}  // namespace tw::inline runtime
