#pragma once

#include "frame/scenes/my_scene.h"
#include "ui/pages/pager_slide_view.h"

namespace tw::front {

/// Where the child picks the level that a saved car will run in. Levels beyond the child's progress are locked.
class SceneLevelSelect : public SceneWith<LevelSelectParams> {
public:
    using SceneWith::SceneWith;

private:
    void onCreate() override;

    void addPageDots(ui::PagerSlideView& grid);
    DisplayObject& renderCard(const ui::PagerSlideViewCell& cell, Group& parent);
    void enterLevel(int level);

    std::string carId_;
    std::vector<std::string> levels_;
};

}  // namespace tw::front
