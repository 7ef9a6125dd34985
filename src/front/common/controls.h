#pragma once

#include "frame/scenes/my_scene.h"
#include "frame/scenes/scene_params.h"
#include "ui/buttons/ui_button.h"

// The buttons and the ways out that the front scenes have in common.

namespace tw::front {

/// A button's handler: the tap sound on the press, and `onRelease` on a valid release.
ui::ButtonHandler tapThen(const SoundManager& sndMgr, ui::ButtonHandler onRelease);

enum class Corner { TopLeft, TopRight };

/// A button in a corner of the safe area, above all that the scene holds so far.
ui::UiButton& addCornerButton(MyScene& scene, Corner corner, const std::string& picture, ui::ButtonHandler onRelease);
/// The one in the top-left corner, which leaves for `destination`.
ui::UiButton& addBackButton(MyScene& scene, SceneDescriptor destination);
/// The round cross that closes a popup, for the caller to place.
ui::UiButton& addCloseButton(App& app, Group& parent, ui::ButtonHandler onEvent);

/// Dims the safe area and takes every touch.
DisplayObject& addVeil(App& app, Group& parent, double alpha = 0.5);

/// Puts up the loading overlay and calls back behind it, unless the scene has been left meanwhile.
void behindLoading(MyScene& scene, Callback callback);
void openBehindLoading(MyScene& scene, SceneDescriptor destination);
/// The same after a bounce of the control that was released.
void leaveBy(MyScene& scene, DisplayObject& control, SceneDescriptor destination);
/// Fades the overlay out over a scene that has been built.
void endLoadingAfter(MyScene& scene, Milliseconds delay);

}  // namespace tw::front
