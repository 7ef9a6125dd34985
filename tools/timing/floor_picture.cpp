/*
 * Computes the test picture from its arguments alone, so that all who draw it get the same pixels
 * and places.
 */
#include "floor_picture.h"

#include <algorithm>
#include <cmath>

namespace tw::bench {

Bitmap blob(PixelSize size, int shade) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const double fromCentre = Vec2{2.0 * x / size.width - 1, 2.0 * y / size.height - 1}.length();
            // Red wraps at 256: shade 2 gives 180, shade 3 gives 14.
            bitmap.at(x, y) = {static_cast<uint8_t>(90 * shade), static_cast<uint8_t>(255 * x / size.width),
                               static_cast<uint8_t>(255 * y / size.height),
                               static_cast<uint8_t>(250 * std::max(1 - fromCentre, 0.0))};
        }
    }
    return bitmap;
}

Vec2 spritePlace(PixelSize screen, int sprite, int round) {
    // Centres stay within 5% to 95% of the screen: 38.4 to 729.6 on a width of 768.
    return {screen.width * (0.5 + 0.45 * std::sin(1.7 * sprite + 0.02 * round)),
            screen.height * (0.5 + 0.45 * std::cos(2.3 * sprite + 0.03 * round))};
}

}  // namespace tw::bench
