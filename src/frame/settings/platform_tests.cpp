#include "frame/settings/platform_tests.h"

namespace tw::inline frame {

PlatformTests::PlatformTests(const Device& device, PixelSize pixels) : platform_(device.platform) {
    constexpr Size largestPhone{3.25, 5.4};  // inches
    const bool large = pixels.width / device.approximateDpi > largestPhone.width &&
                       pixels.height / device.approximateDpi > largestPhone.height;
    tablet_ = (isAndroid() && large) || device.architecture.find("iPad") != std::string::npos;
}

}  // namespace tw::inline frame
