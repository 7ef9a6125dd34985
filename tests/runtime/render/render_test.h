/*
 * Gives rendering tests a known screen and the means to read it back. A test adds objects to the
 * stage, takes a screenshot as a bitmap, and compares single pixels or the total light with values
 * worked out by hand. Pictures for such scenes are painted by a function of x and y, saved as PNG
 * and then used by name.
 */
#pragma once

#include "runtime/display/image_rect.h"
#include "runtime/render/png_codec.h"
#include "support/engine_test.h"

namespace tw::inline runtime {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace tw::inline runtime

namespace tw::test {

inline constexpr Pixel red{255, 0, 0, 255};
inline constexpr Pixel green{0, 255, 0, 255};
inline constexpr Pixel blue{0, 0, 255, 255};
inline constexpr Pixel white{255, 255, 255, 255};
inline constexpr Pixel black{0, 0, 0, 255};

// Passes when no channel is off by more than 3, which leaves room for rounding in blends: for 128,
// 125 passes and 124 does not.
MATCHER_P4(IsAbout, r, g, b, a, "") {
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b), std::abs(arg.a - a)}) <= 3;
}

inline Bitmap painted(PixelSize size, const std::function<Pixel(int, int)>& pixelAt) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) bitmap.at(x, y) = pixelAt(x, y);
    }
    return bitmap;
}

/// 40 x 40: red and green above blue and white.
inline Bitmap quarters() {
    return painted({40, 40}, [](int x, int y) { return y < 20 ? (x < 20 ? red : green) : (x < 20 ? blue : white); });
}

/// A black screen of 200 x 200 pixels over resources that the test writes itself.
class RenderTest : public EngineTest {
protected:
    explicit RenderTest(double unitsPerPixel = 1)
        : EngineTest([=](Engine::Options& options) {
              options.window.size = {200, 200};
              options.content = Size{200, 200} * unitsPerPixel;
              // The caches folder doubles as the resource folder, so a picture that resource()
              // writes there is found by its bare name.
              options.roots.resource = options.roots.caches;
          }) {}

    FilePath resource(const std::string& name, const Bitmap& bitmap) {
        engine.files.write({name, Directory::Caches}, encodePng(bitmap).value()).value();
        return name;
    }

    Rect& addRect(Group& parent, const Bounds& box, Color color = Color::white()) {
        auto& rect = parent.add<Rect>(box);
        rect.setFillColor(color);
        return rect;
    }

    template <typename T>
    T& centred(T& object) {
        object.setPosition(engine.viewport.center());
        return object;
    }

    Bitmap shot() { return graphics.screenshot(stage); }

    /// How many pixels' worth of the screen is lit.
    double litArea() {
        // Reads red alone: a white edge pixel at half coverage adds about 0.5, while pure blue or
        // green adds nothing.
        const Bitmap screen = shot();
        double sum = 0;
        for (const Pixel pixel : screen.pixels()) sum += pixel.r / 255.0;
        return sum;
    }

    Graphics& graphics = engine.graphics;
};

}  // namespace tw::test
