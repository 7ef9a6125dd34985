#pragma once

#include "car/storage/car_folder.h"
#include "driving/popups/level_popup.h"

namespace tw::driving {

/// Shows the child's car on an endless road. Making one with enough stars opens the next level.
class FinishPopup final : public LevelPopup {
public:
    struct Options {
        car::CarFolder car;
        int starCount = 0;
        Callback backCall;
        Callback editCall;
        Callback restartCall;
        Callback nextCall;
    };

    /// Keeps its pictures ready until the level runtime's textures are cleared, so that it opens without a stall.
    static void preloadTexture(App& app);

    /// It starts the physics world, which must have its scale and gravity.
    FinishPopup(Parent parent, MyScene& scene, const Options& options);

private:
    std::vector<DisplayObject*> addButtons(const Options& options);
};

}  // namespace tw::driving
