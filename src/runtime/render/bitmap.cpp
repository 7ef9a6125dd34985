/*
 * Holds a picture as one array of pixels, row after row, and makes smaller or cut copies of it.
 * The constructor checks the size before it takes memory, and every derived bitmap goes through
 * it. Both ways of halving share one averaging step, which mixes the channels as they are stored.
 */
#include "runtime/render/bitmap.h"

#include <algorithm>
#include <new>

#include <sys/mman.h>

#include "runtime/base/error.h"

namespace tw::inline runtime {
namespace {

constexpr int maxSide = 16384;
// At four bytes a pixel this is 128 MiB: 16384 x 2048 just fits.
constexpr int64_t maxPixels = 1 << 25;
constexpr int faintAlpha = 24;

/// Smaller pictures share the allocator's blocks: a page of their own would waste much of it.
constexpr size_t fewestPagedBytes = 16 << 10;

}  // namespace

template <typename T>
T* PageAllocator<T>::allocate(size_t count) {
    const size_t bytes = count * sizeof(T);
    if (bytes < fewestPagedBytes) return static_cast<T*>(::operator new(bytes));
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    return static_cast<T*>(pages);
}

template <typename T>
void PageAllocator<T>::deallocate(T* pointer, size_t count) {
    // Has to match the test in `allocate`, as the size alone tells which way the memory came. 64 x
    // 64 pixels are 16384 bytes and get pages; 63 x 64 do not.
    const size_t bytes = count * sizeof(T);
    if (bytes < fewestPagedBytes) return ::operator delete(pointer);
    munmap(pointer, bytes);
}

// The bodies stand in this source, so a further element type needs its own line here.
template struct PageAllocator<Pixel>;
template struct PageAllocator<uint8_t>;

bool Bitmap::isSane(PixelSize size) {
    return size.width > 0 && size.height > 0 && size.width <= maxSide && size.height <= maxSide &&
           int64_t{size.width} * size.height <= maxPixels;
}

Bitmap::Bitmap(PixelSize size, Pixel fill) : size_(size) {
    require(isSane(size), "a bitmap cannot be {} x {} pixels", size.width, size.height);
    pixels_.assign(static_cast<size_t>(size.width) * size.height, fill);
}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
}

bool Bitmap::hasClearBorder() const {
    for (int x = 0; x < width(); ++x) {
        if (at(x, 0).a > faintAlpha || at(x, height() - 1).a > faintAlpha) return false;
    }
    for (int y = 0; y < height(); ++y) {
        if (at(0, y).a > faintAlpha || at(width() - 1, y).a > faintAlpha) return false;
    }
    return true;
}

Bitmap Bitmap::cropped(int left, int top, PixelSize size) const {
    Bitmap part(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (contains(left + x, top + y)) part.at(x, y) = at(left + x, top + y);
        }
    }
    return part;
}

Bitmap Bitmap::halved() const {
    return shrunkTo({(width() + 1) / 2, (height() + 1) / 2});
}

Bitmap Bitmap::nextMipmapLevel() const {
    return shrunkTo({std::max(width() / 2, 1), std::max(height() / 2, 1)});
}

std::vector<Bitmap> Bitmap::mipmapLevels() const {
    std::vector<Bitmap> levels;
    // `last` is set anew after each push, as a growing vector may move its levels. 5 x 3 gives 2 x
    // 1, then 1 x 1.
    for (const Bitmap* last = this; last->width() > 1 || last->height() > 1; last = &levels.back()) {
        levels.push_back(last->nextMipmapLevel());
    }
    return levels;
}

Bitmap Bitmap::shrunkTo(PixelSize size) const {
    Bitmap half(size);
    for (int y = 0; y < half.height(); ++y) {
        const Pixel* upper = &at(0, 2 * y);
        // With an odd height rounded up, the last row has no partner and is averaged with itself.
        // Rounded down from 5, rows 0 to 3 are read and row 4 is left out.
        const Pixel* lower = &at(0, std::min(2 * y + 1, height() - 1));
        Pixel* row = &half.at(0, y);
        for (int x = 0; x < half.width(); ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width() - 1);
            const auto mean = [&](uint8_t Pixel::* channel) {
                const int above = upper[left].*channel + upper[right].*channel;
                return static_cast<uint8_t>((above + lower[left].*channel + lower[right].*channel + 2) / 4);
            };
            row[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

void Bitmap::premultiply() {
    for (Pixel& pixel : pixels_) {
        if (pixel.a == 255) continue;
        const auto scaled = [&](int value) { return static_cast<uint8_t>((value * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::unpremultiply() {
    for (Pixel& pixel : pixels_) {
        // Without alpha there is no colour to win back, and the division would be by zero.
        if (pixel.a == 255 || pixel.a == 0) continue;
        const auto scaled = [&](int value) {
            // A channel above its alpha would overflow the byte, hence the limit. Rounding costs a
            // little on the way: 200 at alpha 128 is premultiplied to 100 and comes back as 199.
            return static_cast<uint8_t>(std::min((value * 255 + pixel.a / 2) / pixel.a, 255));
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::makeOpaque() {
    for (Pixel& pixel : pixels_) pixel.a = 255;
}

void Bitmap::flipRows() {
    for (int y = 0; y < height() / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + width(), &at(0, height() - 1 - y));
}

}  // namespace tw::inline runtime
