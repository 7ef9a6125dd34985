#include "frame/settings/platform_tests.h"

namespace tw::inline frame {

bool isTabletSized(Size inches) {
    const auto exceeds = [&](Size least) { return inches.width > least.width && inches.height > least.height; };
    return exceeds({4.5, 7}) || exceeds({3.25, 5.4});
}

PlatformTests::PlatformTests(const Device& device, PixelSize pixels) : platform_(device.platform) {
    const Size screen{pixels.width / device.approximateDpi, pixels.height / device.approximateDpi};
    // A desktop or laptop display is measured as an Android screen is, so that a mouse is not taken for a small
    // finger; one that gives no size is no tablet, as before.
    const bool linuxTablet =
        platform_ == Platform::Linux && device.displayInches && isTabletSized(*device.displayInches);
    tablet_ =
        (isAndroid() && isTabletSized(screen)) || linuxTablet || device.architecture.find("iPad") != std::string::npos;
}

}  // namespace tw::inline frame
