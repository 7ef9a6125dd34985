#pragma once

#include "frame/scenes/my_scene.h"
#include "ui/buttons/widget.h"
#include "ui/overlays/trans.h"

namespace tw::driving {

/// What the popups over a level have in common. Each is made closed: open it with `popup`. Its callbacks may be empty,
/// and come when it has been removed.
class LevelPopup : public ui::Trans {
protected:
    /// The scene gives the tap sound.
    LevelPopup(Parent parent, MyScene& scene);

    ImageRect& addImage(std::string_view picture, Vec2 position = {});
    /// "Level 7"
    void addLevelText(double y);
    /// The name of the edit button's picture differs on a desktop.
    std::string editPicture(std::string_view folder, std::string_view name) const;

    /// A button that bounces, and takes the popup with it.
    ui::UiButton& addLeavingButton(std::string_view picture, Callback callback, double overScale = ui::easyOverScale);
    /// A button that shrinks the popup back to where it came from.
    ui::UiButton& addClosingButton(std::string_view picture, Callback callback);
    /// Spreads buttons evenly over `width`, about the middle.
    static void putInRow(const std::vector<DisplayObject*>& buttons, double width, double y);

private:
    ui::UiButton& addButton(std::string_view picture, double overScale, ui::ButtonHandler onRelease);
    Callback removeAndCall(Callback callback);

    SoundManager& sndMgr_;
    TransitionManager transMgr_;
};

}  // namespace tw::driving
