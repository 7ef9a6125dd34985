/*
 * Counts the opening and wires a course page together: the toolbar reports progress, and the step
 * controller shows or hides its "go" button accordingly. The controller is made before the
 * toolbar, whose callback uses it.
 */
#include "editor/pages/course_build.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "car/courses/course.h"
#include "editor/toolbars/course_build_toolbar.h"

namespace tw::editor {
namespace {

/// Opening a course is enough to unlock the free build.
void countOpening(const DataStore& data) {
    // A missing record counts as 0 and becomes 1. Capping at one below the largest int before
    // adding makes the count stop at the largest instead of overflowing.
    data.save(car::courseBuildRecord,
              std::min(data.loadInteger(car::courseBuildRecord, 0), std::numeric_limits<int>::max() - 1) + 1);
}

}  // namespace

CourseBuild::CourseBuild(Parent parent, const Setting& setting, const DrawParams& params)
    : BuildPage(parent, setting),
      stepController_(add<StepControllerCourse>(
          bench_.app, bench_.sndMgr, StepController::Options{.onFinish = setting.go, .onHomeBack = setting.back})),
      rules_(bench_),
      course_(bench_, *this, params.dataPath) {
    countOpening(bench_.app.data);

    const car::Course* course = car::findCourse(params.courseName);
    // A name without a course gives null, and so no hint.
    const CourseBuildToolbar::Options options{.hint = course && course->hint, .onProgress = [this](bool isFinished) {
                                                  stepController_.setCanGoToNextStep(isFinished);
                                              }};
    bench_.toolbarBox = add<CourseBuildToolbar>(bench_, rules_, course_, options).getBounds();
    bench_.tempGroup->toFront();
}

}  // namespace tw::editor
