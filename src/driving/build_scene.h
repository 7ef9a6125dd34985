#pragma once

#include <memory>

#include "driving/build/run_end.h"
#include "frame/scenes/my_scene.h"

namespace tw::ui {
class Trans;
}

namespace tw::driving {

class BuildButtons;
class BuildManager;

/// Where a saved car drives through the build levels: the buttons and popups around one level after another.
class BuildScene final : public SceneWith<BuildParams> {
public:
    explicit BuildScene(App& app);
    ~BuildScene() override;

    /// What ended the level's latest run, from its end until the next run starts.
    std::optional<RunEnd> lastRunEnd() const;

private:
    void onCreate() override;
    void onDestroy() override;

    /// Makes a button's handler, which does nothing while a popup is open or there is no level.
    Callback unlessInEmergency(Callback action);
    /// A level that turns out to be unplayable is reported and left.
    void orLeave(const Callback& step);

    void loadLevel();
    void startLevel();
    void restart();
    void nextLevel();
    /// Back to building, with the props where the child put them.
    void modify();

    void pauseFrom(Vec2 position);
    void fail();
    void finish(int starCount);
    /// In place of the one that is open: the level's timers can end a run under the pause popup.
    template <typename Popup>
    Popup& addPopup(typename Popup::Options options);

    void home();
    void edit();
    void leaveFor(SceneDescriptor next);

    std::unique_ptr<BuildManager> buildMgr_;
    Handle<BuildButtons> buttons_;
    Handle<ui::Trans> popup_;
};

}  // namespace tw::driving
