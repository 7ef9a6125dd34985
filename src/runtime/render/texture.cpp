#include "runtime/render/texture.h"

#include "runtime/base/console.h"
#include "runtime/render/gpu.h"

namespace tw::inline runtime {
namespace {

/// How much a reduced picture may be enlarged before its finer pixels are fetched.
constexpr double tolerableZoom = 1.15;

int halvingsFor(double zoom) {
    constexpr int most = 3;
    int halvings = 0;
    while (halvings < most && zoom * (2 << halvings) <= tolerableZoom) ++halvings;
    return halvings;
}

}  // namespace

Texture::Texture(Size size, PixelSize pixelSize, std::string label)
    : size_(size), pixelSize_(pixelSize), label_(std::move(label)) {}

Texture::~Texture() = default;

LazyTexture::LazyTexture(Options options)
    : Texture(options.size, options.pixelSize, std::move(options.label)),
      source_(std::move(options.source)),
      expectedZoom_(options.expectedZoom) {}

Status LazyTexture::upload(Gpu& gpu, double zoom) {
    const int halvings = halvingsFor(std::max(zoom, expectedZoom_));
    if (image_ && halvings_ <= halvings) return {};

    auto bitmap = source_();
    if (!bitmap) return bitmap.error();
    bitmap->premultiply();
    for (int i = 0; i < halvings; ++i) *bitmap = bitmap->halved();
    while (!gpu.canHold(bitmap->size())) *bitmap = bitmap->halved();

    image_ = std::make_unique<GpuImage>(gpu, *bitmap);
    halvings_ = halvings;
    return {};
}

GpuImage* LazyTexture::imageFor(Gpu& gpu, double zoom) {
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
