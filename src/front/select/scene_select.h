#pragma once

#include "car/courses/course.h"
#include "frame/scenes/my_scene.h"
#include "ui/buttons/ui_button.h"
#include "ui/pages/pager_slide_view.h"

namespace tw::front {

/// Where the child picks what to build: a course, or, once a course has been tried, a car of their own.
class SceneSelect : public SceneWith<PageParams> {
public:
    using SceneWith::SceneWith;

private:
    void onCreate() override;

    void addFreeBuildButton();
    ui::UiButton& renderCard(const ui::PagerSlideViewCell& cell);
    ui::UiButton& addCourseCard(const car::Course& course);
    void choose(const car::Course& course);
    void openEditor(const car::Course& course, int levelID);

    Handle<ui::PagerSlideView> scrollView_;
    bool freeBuildOpen_ = false;
};

}  // namespace tw::front
