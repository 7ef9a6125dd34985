/*
 * Shows or hides the icons of a course's row and closes the gaps. Each change adjusts the scroll
 * padding, slides the icons to their new places, and then decides from the remaining length
 * whether the row still scrolls.
 */
#include "editor/toolbars/course_row.h"

#include "car/parts/config.h"
#include "editor/lists/template_list.h"

namespace tw::editor {
namespace {

constexpr double margin = 30;
constexpr Milliseconds slideTime = 200ms;

double pitchOf(const PartIcon& icon) {
    return icon.width() + car::Config::courseInterval;
}

}  // namespace

CourseRow::CourseRow(App& app, TransitionManager& transMgr, Group& parent, const Bounds& box,
                     const std::vector<std::string>& partNames)
    : transMgr_(transMgr),
      list_(loadBlocksByGroup(app, parent, partNames, app.screen.IPAD_PRO)),
      view_(scrollView(app, parent, box.size(), list_, ui::ListPadding{margin, margin})),
      startX_(list_.x() + margin) {
    view_.setPosition(box.center());
}

bool CourseRow::setShown(PartIcon& icon, bool shown) {
    // A repeated request must stop here, or the padding would be changed twice for one icon.
    if (icon.isVisible() == shown) return false;
    icon.setVisible(shown);
    view_.getPadding().after += (shown ? 1 : -1) * pitchOf(icon) * list_.xScale();
    keepInReach(closeUp(icon));
    return true;
}

// Hidden icons get a place but take no room. With three icons 90 wide and an interval of 10, the
// centres are 45, 145 and 245; hiding the second slides the third to 145. The changed icon jumps,
// so it reappears in its place.
double CourseRow::closeUp(PartIcon& changed) {
    double left = 0;
    for (PartIcon* icon : list_.icons()) {
        const double x = left + icon->width() / 2;
        transMgr_.cancel(*icon);
        if (icon == &changed) icon->setX(x);
        if (icon->x() != x) transMgr_.add(*icon, {.time = slideTime, .x = x});
        if (icon->isVisible()) left += pitchOf(*icon);
    }
    return left * list_.xScale();
}

void CourseRow::keepInReach(double length) {
    // In a view 1000 wide, a length of 970 still fits and 971 scrolls.
    const bool overflows = length > view_.width() - margin;
    transMgr_.cancel(list_);
    view_.setListScrollable(overflows);
    if (overflows) {
        view_.scrollToProperPosition();
    } else {
        // No finger can scroll it any more, so wherever it was left, it goes back to its start.
        transMgr_.add(list_, {.time = slideTime, .x = startX_, .easing = Easing::OutQuad});
    }
}

}  // namespace tw::editor
