#pragma once

#include <optional>

#include "front/home/parade.h"
#include "sharing/network_manager.h"
#include "ui/buttons/ui_button.h"

namespace tw::front {

/// Of a hidden button.
inline constexpr int releasesForTestMode = 10;

/// The first scene: the start button over the parade, the music switch and the ways into the two galleries.
class SceneHome : public MyScene {
public:
    using MyScene::MyScene;

private:
    void onCreate() override;
    void onHide(ScenePhase phase) override;
    void onDestroy() override;

    Group& addToolbar();
    /// Lets the toolbar slide away at a touch that begins neither on it nor on one of `spared`.
    void hideOnTouch(Group& toolbar, std::vector<Handle<DisplayObject>> spared);
    /// Answers the local gallery's, which is hidden while there is no car.
    ui::UiButton& addGalleryButtons(double y);
    void addTestModeButton();
    void reveal(DisplayObject& startButton);
    void enterOnlineGallery();

    std::optional<HomeScene> levelScene_;
    std::optional<sharing::NetworkManager> server_;
    Handle<DisplayObject> leftTopButton_;  ///< watches the whole screen for the toolbar, from outside the view
};

}  // namespace tw::front
