#pragma once

#include "runtime/display/viewport.h"
#include "runtime/host/device.h"

namespace tw::inline frame {

/// What kind of device the game runs on. Linux is none of these.
class PlatformTests {
public:
    PlatformTests(const Device& device, PixelSize pixels);

    bool isAndroid() const { return platform_ == Platform::Android; }
    bool isIos() const { return platform_ == Platform::Ios; }
    bool isWin32() const { return platform_ == Platform::Win32; }
    bool isMacOS() const { return platform_ == Platform::MacOs; }
    bool isTvos() const { return platform_ == Platform::TvOs; }
    bool isMobile() const { return isAndroid() || isIos(); }
    bool isTablet() const { return tablet_; }

private:
    Platform platform_;
    bool tablet_;
};

}  // namespace tw::inline frame
