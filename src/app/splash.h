#pragma once

#include <functional>

#include "frame/display/logo.h"
#include "runtime/display/shapes.h"
#include "runtime/engine.h"

namespace tw::app {

/// The first moments of a run, before there is an `App`: it prepares the screen and shows the logo.
class Splash : public Tracked {
public:
    /// Calls back once the logo has had time to reach the screen. The logo is null if it could not be shown.
    Splash(Engine& engine, std::function<void(Handle<Logo>)> onShown);
    ~Splash();

private:
    Screen measureScreen() const { return {engine_.viewport, engine_.device.safeInsets}; }
    void confineScenesToSafeArea();
    void showLogo();

    Engine& engine_;
    // Only on phones, where the screen outside the safe area stays black.
    Handle<Rect> defaultBackground_;
    Handle<Container> globalContainer_;
    Handle<Logo> logo_;
    /// Unpacked from the start, and held until the logo holds it.
    std::shared_ptr<Texture> logoPicture_;
};

}  // namespace tw::app
