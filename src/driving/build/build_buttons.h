#pragma once

#include "frame/scenes/my_scene.h"
#include "ui/helpers/widget_helper.h"

namespace tw::driving {

/// The build scene's own buttons: stop behind its hand tab at the top left, and go, build and zoom on the right.
/// All but stop start hidden.
class BuildButtons : public Group {
public:
    struct Options {
        std::function<void(Vec2 position)> onStop;
        Callback onGo;
        Callback onBuild;
        Callback onZoom;  ///< either way
    };

    /// Which of go and build is offered.
    enum class ModeButton { None, Go, Build };

    BuildButtons(Parent parent, MyScene& scene, Options options);

    void showMode(ModeButton button);
    /// Offers the other zoom: beside the level while the car runs, and else below go.
    void showZoom(bool isZoomedIn, bool isRunning);
    void hideZoom();
    /// Slides stop away, and the hand tab in.
    void hideStop() const { leftTopTrigger_.hide(); }

    /// Left of go.
    Vec2 extraButtonPosition() const;

private:
    void onRemove() override;
    void addStop(MyScene& scene, std::function<void(Vec2)> onStop);

    const Screen& screen_;
    Handle<ui::UiButton> go_;
    Handle<ui::UiButton> build_;
    Handle<ui::UiButton> zoomOut_;
    Handle<ui::UiButton> zoomIn_;
    Size goSize_;
    ui::HiddenTrigger leftTopTrigger_;
    Handle<DisplayObject> leftTopHidden_;  ///< lies on the stage
};

}  // namespace tw::driving
