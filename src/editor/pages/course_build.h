#pragma once

#include "editor/pages/build_page.h"
#include "editor/pages/step_controller.h"
#include "editor/rules/rules.h"
#include "editor/toolbars/course_template.h"
#include "frame/scenes/scene_params.h"

namespace tw::editor {

/// The child rebuilds a course's car on its silhouette. Nothing is recorded.
class CourseBuild : public BuildPage {
public:
    CourseBuild(Parent parent, const Setting& setting, const DrawParams& params);

    const CourseTemplate& course() const { return course_; }

private:
    StepControllerCourse& stepController_;
    Rules rules_;
    CourseTemplate course_;
};

}  // namespace tw::editor
