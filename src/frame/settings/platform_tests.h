#pragma once

#include "runtime/display/viewport.h"
#include "runtime/host/device.h"

namespace tw::inline frame {

/// Whether a screen of that size, in inches, is a tablet's and not a phone's.
bool isTabletSized(Size inches);

/// What kind of device the game runs on. Linux is none of these, but its screen is a tablet's unless it is as small as
/// a phone's. Each is decided once, at start.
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
