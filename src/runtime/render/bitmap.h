#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/display/viewport.h"

namespace tw::inline runtime {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    friend constexpr bool operator==(const Pixel&, const Pixel&) = default;
};

/// Gives the pixels of a picture of some size pages of their own, handed back to the system as soon as the picture
/// goes. From the allocator's arenas they would leave megabytes lying free behind them: pictures are unpacked on
/// other threads, whose arenas keep what was freed at their ends, and freed on the drawing thread once they are
/// uploaded. The same goes for any large buffer that such a thread fills and lets go.
template <typename T>
struct PageAllocator {
    using value_type = T;

    PageAllocator() = default;
    template <typename U>
    explicit PageAllocator(const PageAllocator<U>& /*other*/) {}

    T* allocate(size_t count);
    void deallocate(T* pointer, size_t count);

    friend bool operator==(const PageAllocator&, const PageAllocator&) = default;
};

/// A picture in memory: rows from the top, alpha not premultiplied unless its holder says so.
class Bitmap {
public:
    /// Whether the game is willing to hold a picture of that size.
    static bool isSane(PixelSize size);

    Bitmap() = default;
    explicit Bitmap(PixelSize size, Pixel fill = {});

    PixelSize size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
    Pixel& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width() + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width() + x]; }

    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }
    std::span<const unsigned char> bytes() const {
        return {reinterpret_cast<const unsigned char*>(pixels_.data()), pixels_.size() * sizeof(Pixel)};
    }

    bool isOpaque() const;
    /// Whether the outermost pixels are all but invisible, so that the picture's box does not show.
    bool hasClearBorder() const;

    /// Whatever lies outside this bitmap comes out transparent.
    Bitmap cropped(int left, int top, PixelSize size) const;
    /// Half as wide and high, rounded up. Right only for premultiplied or opaque pixels.
    Bitmap halved() const;
    /// Half as wide and high, rounded down, as GL sizes the levels of a mipmap.
    Bitmap nextMipmapLevel() const;
    /// Every level below this one, down to a single pixel.
    std::vector<Bitmap> mipmapLevels() const;

    void premultiply();
    void unpremultiply();
    void makeOpaque();
    void flipRows();

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    /// Each pixel the mean of two by two, the last row and column repeated where they run out.
    Bitmap shrunkTo(PixelSize size) const;

    PixelSize size_;
    std::vector<Pixel, PageAllocator<Pixel>> pixels_;
};

}  // namespace tw::inline runtime
