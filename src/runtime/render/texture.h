#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/result.h"
#include "runtime/render/bitmap.h"

namespace tw::inline runtime {

class BackgroundWork;
class Gpu;
class GpuImage;

/// Whether a frame waits for pictures whose pixels are still being made, or goes without them and asks for another.
enum class Pictures { Wait, WhenReady };

/// A picture that shapes can be filled with. Shared by all who show it; it must not outlive its `Graphics`.
class Texture {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    /// The size at which it shows unless told otherwise, in content units.
    Size size() const { return size_; }
    PixelSize pixelSize() const { return pixelSize_; }
    /// The path that it was loaded by; empty when it is not from a file.
    const std::string& label() const { return label_; }

    /// Of `pixelSize`.
    virtual Result<Bitmap> pixels() const = 0;

    /// For the renderer: its pixels on the GPU, fine enough to be drawn at `zoom` pixels a texel. Null when there
    /// is nothing to show.
    virtual GpuImage* imageFor(Gpu& gpu, double zoom) = 0;
    /// For a frame that need not wait: whether `imageFor` has its pixels at hand. If not, they are made aside from now
    /// on, and the frame goes without it.
    virtual bool isReadyFor(double /*zoom*/) { return true; }
    /// Starts making its pixels aside, as finely as it is likely to show, for a frame that will soon draw it.
    virtual void prefetch() {}
    /// The same for something just made to show it, which may stay hidden: until a frame passes over the picture
    /// (asks whether it is ready, draws it or prefetches it), the pixels made are on trial, and `endTrial` lets them
    /// go.
    virtual void expect() {}
    /// After a frame: lets go of the pixels that `expect` began if no frame has passed over the picture since.
    virtual void endTrial() {}
    /// Puts the making of its pixels, if nobody has begun it, before any other, for a frame that is waiting for them.
    virtual void hurry() {}
    /// What it has on the GPU already, however coarse: what a frame may show while finer pixels are made aside.
    GpuImage* imageAtHand() const { return image_.get(); }
    /// For the renderer: gives `image`, which `imageFor` returned, the reduced copies that keep it from shimmering.
    /// False while a frame that need not wait goes on without them; they are made aside from then on.
    virtual bool makeMipmaps(GpuImage& image, Pictures /*pictures*/);

protected:
    Texture(Size size, PixelSize pixelSize, std::string label = {});

    std::unique_ptr<GpuImage> image_;

private:
    Size size_;
    PixelSize pixelSize_;
    std::string label_;
};

/// A texture whose pixels are made only when it is first drawn, and kept only as finely as they are needed.
class LazyTexture final : public Texture {
public:
    struct Options {
        Size size;
        PixelSize pixelSize;
        std::string label;
        /// The pixels a texel that it is likely to reach, even if it first shows smaller.
        double expectedZoom = 1;
        /// May be asked more than once, and from another thread when `background` is given.
        std::function<Result<Bitmap>()> source;
        /// Where its pixels are made for frames that need not wait for them. Null: always on the drawing thread.
        BackgroundWork* background = nullptr;
    };

    explicit LazyTexture(Options options);

    Result<Bitmap> pixels() const override { return source_(); }
    /// Puts the pixels on the GPU unless they are there already.
    Status upload(Gpu& gpu, double zoom = 0);
    GpuImage* imageFor(Gpu& gpu, double zoom) override;
    bool isReadyFor(double zoom) override;
    void prefetch() override { isReadyFor(0); }
    void expect() override;
    void endTrial() override;
    void hurry() override;
    /// From its own pixels, which costs the GPU no drawing.
    bool makeMipmaps(GpuImage& image, Pictures pictures) override;

private:
    /// Pixels being made on another thread, premultiplied and halved `halvings` times.
    template <typename Made>
    struct Aside {
        explicit Aside(int halvings) : halvings(halvings) {}

        bool isDone() {
            const std::scoped_lock held(lock);
            return made.has_value();
        }
        /// Whether the caller is the first to take up the making, which is then theirs alone.
        bool claim() { return !isClaimed.exchange(true); }
        /// As a job posted for it does: nothing if someone else took it up.
        template <typename Make>
        void makeUnlessClaimed(const Make& make) {
            if (claim()) finish(make());
        }
        /// The result, made now on the caller's thread if no other thread has begun it.
        template <typename Make>
        Result<Made> takeOrMake(const Make& make) {
            return claim() ? make() : take();
        }
        void finish(Result<Made> result) {
            {
                const std::scoped_lock held(lock);
                made = std::move(result);
            }
            done.notify_all();
        }
        Result<Made> take() {
            std::unique_lock held(lock);
            done.wait(held, [&] { return made.has_value(); });
            return std::move(*made);
        }

        const int halvings;
        std::atomic<bool> isClaimed = false;
        std::mutex lock;
        std::condition_variable done;
        std::optional<Result<Made>> made;
    };
    using Levels = std::vector<Bitmap>;

    int halvingsFor(double zoom) const;
    /// The job that makes `aside_`, which does nothing once someone has begun it. Posting it twice is harmless.
    std::function<void()> makeAside() const;
    /// The pixels made aside if they are fine enough, once they are done; otherwise made now.
    Result<Bitmap> takePixels(int halvings);

    std::function<Result<Bitmap>()> source_;
    BackgroundWork* background_;
    std::shared_ptr<Aside<Bitmap>> aside_;
    std::shared_ptr<Aside<Levels>> levels_;  ///< below the image on the GPU, once it is to have them
    double expectedZoom_;
    int halvings_ = 0;  ///< of the image on the GPU
    bool isBroken_ = false;
    bool isOnTrial_ = false;  ///< whether `aside_` was begun by `expect`, and no frame has passed over it since
};

/// A texture of `bitmap`, whose natural size is `size` content units.
std::shared_ptr<Texture> makeTexture(Bitmap bitmap, Size size);

}  // namespace tw::inline runtime
