#include "runtime/render/texture.h"

#include "runtime/base/console.h"
#include "runtime/render/background_work.h"
#include "runtime/render/gpu.h"

namespace tw::inline runtime {
namespace {

/// How much a reduced picture may be enlarged before its finer pixels are fetched.
constexpr double tolerableZoom = 1.15;

int halvingsAt(double zoom) {
    constexpr int most = 3;
    int halvings = 0;
    while (halvings < most && zoom * (2 << halvings) <= tolerableZoom) ++halvings;
    return halvings;
}

Result<Bitmap> make(const std::function<Result<Bitmap>()>& source, int halvings) {
    auto bitmap = source();
    if (!bitmap) return bitmap;
    bitmap->premultiply();
    for (int i = 0; i < halvings; ++i) *bitmap = bitmap->halved();
    return bitmap;
}

}  // namespace

Texture::Texture(Size size, PixelSize pixelSize, std::string label)
    : size_(size), pixelSize_(pixelSize), label_(std::move(label)) {}

Texture::~Texture() = default;

bool Texture::makeMipmaps(GpuImage& image, Pictures /*pictures*/) {
    image.makeMipmaps();
    return true;
}

LazyTexture::LazyTexture(Options options)
    : Texture(options.size, options.pixelSize, std::move(options.label)),
      source_(std::move(options.source)),
      background_(options.background),
      expectedZoom_(options.expectedZoom) {}

int LazyTexture::halvingsFor(double zoom) const {
    return halvingsAt(std::max(zoom, expectedZoom_));
}

Status LazyTexture::upload(Gpu& gpu, double zoom) {
    const int halvings = halvingsFor(zoom);
    if (image_ && halvings_ <= halvings) return {};

    const int made = aside_ && aside_->halvings <= halvings ? aside_->halvings : halvings;
    auto bitmap = takePixels(halvings);
    if (!bitmap) return bitmap.error();
    while (!gpu.canHold(bitmap->size())) *bitmap = bitmap->halved();

    image_ = std::make_unique<GpuImage>(gpu, *bitmap);
    halvings_ = made;
    return {};
}

Result<Bitmap> LazyTexture::takePixels(int halvings) {
    const auto aside = std::exchange(aside_, nullptr);
    if (!aside || aside->halvings > halvings) return make(source_, halvings);
    return aside->takeOrMake([&] { return make(source_, aside->halvings); });
}

bool LazyTexture::isReadyFor(double zoom) {
    isOnTrial_ = false;
    const int halvings = halvingsFor(zoom);
    if (!background_ || isBroken_ || (image_ && halvings_ <= halvings)) return true;
    if (aside_ && aside_->halvings <= halvings) return aside_->isDone();
    // A coarser one under way is of no more use: its result goes with it.
    aside_ = std::make_shared<Aside<Bitmap>>(halvings);
    background_->post(makeAside());
    return false;
}

void LazyTexture::expect() {
    if (aside_) return;  // on trial or not, as the first to ask left it
    if (!isReadyFor(0)) isOnTrial_ = true;
}

void LazyTexture::endTrial() {
    if (!std::exchange(isOnTrial_, false) || !aside_) return;
    aside_->claim();  // a job not yet begun does nothing then, and one under way finishes for nobody
    aside_.reset();
}

void LazyTexture::hurry() {
    isOnTrial_ = false;
    if (aside_ && !aside_->isClaimed) background_->postFirst(makeAside());
}

std::function<void()> LazyTexture::makeAside() const {
    return
        [aside = aside_, source = source_] { aside->makeUnlessClaimed([&] { return make(source, aside->halvings); }); };
}

bool LazyTexture::makeMipmaps(GpuImage& image, Pictures pictures) {
    if (image.isMipmapped()) return true;
    // The levels are made from the pixels afresh, as the GPU holds the only copy of the image's own.
    if (!levels_ || levels_->halvings != halvings_) {
        levels_ = std::make_shared<Aside<Levels>>(halvings_);
        auto makeLevels = [aside = levels_, source = source_, size = image.size()]() -> Result<Levels> {
            auto bitmap = make(source, aside->halvings);
            if (!bitmap) return bitmap.error();
            while (bitmap->width() > size.width || bitmap->height() > size.height) *bitmap = bitmap->halved();
            return bitmap->mipmapLevels();
        };
        if (background_) {
            background_->post([aside = levels_, makeLevels] { aside->finish(makeLevels()); });
        } else {
            levels_->finish(makeLevels());
        }
    }
    if (pictures == Pictures::WhenReady && !levels_->isDone()) return false;
    const auto levels = std::exchange(levels_, nullptr)->take();
    if (levels) {
        image.makeMipmaps(*levels);
    } else {
        image.makeMipmaps();  // the file went since it was read, and the GPU reduces what it holds
    }
    return true;
}

GpuImage* LazyTexture::imageFor(Gpu& gpu, double zoom) {
    isOnTrial_ = false;
    if (isBroken_) return image_.get();
    if (const Status uploaded = upload(gpu, zoom); !uploaded) {
        isBroken_ = true;
        printLine("cannot draw {}: {}", label(), uploaded.error().reason);
    }
    return image_.get();
}

std::shared_ptr<Texture> makeTexture(Bitmap bitmap, Size size) {
    const PixelSize pixelSize = bitmap.size();
    return std::make_shared<LazyTexture>(LazyTexture::Options{
        .size = size, .pixelSize = pixelSize, .source = [bitmap = std::move(bitmap)] { return bitmap; }});
}

}  // namespace tw::inline runtime
