#include <algorithm>

#include "runtime/render/painter.h"
#include "runtime/render/texture.h"

namespace tw::inline runtime {
namespace {

/// Below this many pixels a texel, plain filtering skips texels.
constexpr double shimmerZoom = 0.7;
/// The pixels a frame first puts on the GPU for pictures that it may go without, as they are hidden, while the window
/// is covered: about two thirds of a screen of 768 x 1024. A scene built behind the logo or the loading overlay thus
/// uploads its pictures over a few frames, not in one.
constexpr int64_t uploadShare = int64_t{1} << 19;

/// Whether an opaque box hides all of the other, counting a pixel that it covers only in part.
bool hides(const Bounds& cover, const Bounds& box) {
    const Bounds reach = cover.grown(0.5);
    return reach.contains({box.xMin, box.yMin}) && reach.contains({box.xMax, box.yMax});
}

}  // namespace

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

void Painter::notePictureOverCover(const Figure& figure, const Placement& placement) {
    if (surface_.image || !pictureAreaOverCover_) return;
    const auto box = shownPixels(placement.toPixels.apply(figure.bounds()));
    if (box) *pictureAreaOverCover_ += box->width() * box->height();
}

void Painter::settleCover() {
    // The logo or the loading overlay, with a few small pictures over it, not a background under a scene.
    isCovered_ = pictureAreaOverCover_ && *pictureAreaOverCover_ < 0.5 * surface_.clip.width() * surface_.clip.height();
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
    const auto box = shownPixels(placement.toPixels.apply(figure.bounds()));
    if (box) leftOut_.push_back({&texture, *box, opaqueBoxes_.size()});
}

void Painter::noteCover(const Figure& figure, const Placement& placement) {
    const Transform& toPixels = placement.toPixels;
    const bool isUpright = (toPixels.b == 0 && toPixels.c == 0) || (toPixels.a == 0 && toPixels.d == 0);
    if (surface_.image || !figure.isBox() || !isUpright) return;
    const Bounds covered = withinClip(toPixels.apply(figure.bounds()));
    if (covered.width() <= 0 || covered.height() <= 0) return;
    opaqueBoxes_.push_back(covered);
    if (hides(covered, surface_.size.toBounds())) pictureAreaOverCover_ = 0;
}

}  // namespace tw::inline runtime
