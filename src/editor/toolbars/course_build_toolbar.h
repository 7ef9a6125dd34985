#pragma once

#include "editor/toolbars/course_template.h"
#include "editor/toolbars/toolbar.h"
#include "ui/lists/closing_row.h"

namespace tw::editor {

/// Hands out one copy for each part of a course's car, one drag at a time.
class CourseBuildToolbar : public Toolbar {
public:
    struct Options {
        bool hint = true;  ///< whether a dragged copy's place shows its outline
        /// The course is finished while every part has a copy on the board, fitted or not.
        std::function<void(bool isFinished)> onProgress;
    };

    CourseBuildToolbar(Parent parent, Workbench& bench, Rules& rules, CourseTemplate& course, Options options);

private:
    car::PartView* createPart(PartIcon& icon) override;
    bool mayDrag() const override { return !dragged_; }
    void onDragBegan(car::PartView& copy) override;
    void onDrop(car::PartView& copy, Vec2 finger) override;

    /// Answers whether the copy has found a place; if not, its vanishing has been heard.
    bool land(car::PartView& copy);
    void fit(car::PartView& copy);
    void removeCopy(car::PartView& copy);
    void updateIcon(PartIcon& icon);

    CourseTemplate& course_;
    Options options_;
    ui::DragableScrollView& list_;
    ui::ClosingRow row_;
    Handle<car::PartView> dragged_;
};

}  // namespace tw::editor
