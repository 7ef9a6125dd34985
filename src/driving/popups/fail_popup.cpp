/*
 * Lays out the popup for a failed run, with an edit and a replay button placed by shares of the
 * panel's size.
 */
#include "driving/popups/fail_popup.h"

namespace tw::driving {

FailPopup::FailPopup(Parent parent, MyScene& scene, const Options& options) : LevelPopup(parent, scene) {
    const Size panel = addImage("/scene/common/fail-02.png").size();
    addLevelText(-0.44 * panel.height);

    // A panel 1000 wide gives a unit of 400, so the buttons stand at -200 and 212.
    const double unit = 0.4 * panel.width;
    const double y = 0.34 * panel.height;
    addLeavingButton(editPicture("/scene/common", "ui2-editor.png"), options.editCall).setPosition({-0.5 * unit, y});
    addLeavingButton("/scene/common/ui4-replay.png", options.restartCall).setPosition({0.53 * unit, y});
}

}  // namespace tw::driving
