#pragma once

#include "editor/pages/build_page.h"
#include "frame/scenes/my_scene.h"

namespace tw::editor {

/// The car editor. It shows the free build's page or a course's, and holds the two ways out.
class SceneDraw : public SceneWith<DrawParams> {
public:
    explicit SceneDraw(App& app) : SceneWith(app), cutSndMgr_(app) {}

    /// Leaves without saving, for the list that the child came from.
    void back();
    /// Saves the car and opens the level select with it. If the save fails the child stays here, with the car.
    void go();

private:
    void onCreate() override;
    void onHide(ScenePhase phase) override;
    void save();

    CutSoundManager cutSndMgr_;
    Handle<BuildPage> buildPage_;
};

}  // namespace tw::editor
