/*
 * Lays out the pause popup as one row of four buttons, of which three leave the level's run and
 * the last closes the popup to go on.
 */
#include "driving/popups/pause_popup.h"

namespace tw::driving {

PausePopup::PausePopup(Parent parent, MyScene& scene, const Options& options) : LevelPopup(parent, scene) {
    const Size panel = addImage("/scene/common/ui4-kuang.png").size();
    addLevelText(-0.41 * panel.height);
    // A panel 800 wide gives a row of 760, with buttons at -285, -95, 95 and 285.
    putInRow({&addLeavingButton("/scene/common/ui4-back.png", options.backCall),
              &addLeavingButton(editPicture("/scene/common", "ui2-editor.png"), options.editCall, 0.98),
              &addLeavingButton("/scene/common/ui4-replay.png", options.restartCall),
              &addClosingButton("/scene/common/ui4-continue.png", options.cancelCall)},
             0.95 * panel.width, 40);
}

}  // namespace tw::driving
