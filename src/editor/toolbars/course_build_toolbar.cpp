/*
 * Lends out copies of a course's parts and keeps three things in step: which template part each
 * copy was taken for, which one it lies on, and which icons still have copies to give. A drag
 * starts in createPart, shows the outline of a place in onDragBegan and ends in onDrop, which
 * either puts the copy on the board or gives its part back. The icon is updated at that end, and a
 * change there reports the course's progress.
 */
#include "editor/toolbars/course_build_toolbar.h"

#include "editor/lists/template_list.h"
#include "frame/display/object_note.h"

namespace tw::editor {
namespace {

using car::PartView;

// The safe area's width, 10 left of it. The centre of the strip and the row, which lies 22 lower, is 0.35 of their
// height above the foot of the safe area.
constexpr Toolbar::Strip strip{.shownShare = 0.35 + 0.5, .left = -10, .right = -10, .rowDrop = 22};
constexpr ui::ListPadding listMargins{30, 30};
constexpr Milliseconds rollDelay = 1500ms;
constexpr Milliseconds rollTime = 200ms;

/// Where a copy came from, and where it lies.
struct Ties {
    PartIcon* originParent = nullptr;
    // The part the copy was taken for stays the same for the copy's whole life. The part it lies
    // on is set anew at each drop, and may be another of the same name.
    CourseTemplate::Part* tiedItem = nullptr;
    CourseTemplate::Part* fitBlock = nullptr;
};

/// As wide and as high as the strip, from its left edge, and a little lower.
ui::DragableScrollView& addList(App& app, Group& parent, const Bounds& stripBox, const CourseTemplate& course) {
    const Bounds box = stripBox.moved({0, app.screen.ppi(strip.rowDrop)});
    PartList& icons = loadBlocksByGroup(app, parent, course.names(), app.screen.IPAD_PRO);
    auto& list = scrollView(app, parent, box.size(), icons, listMargins);
    list.setPosition(box.center());
    return list;
}

}  // namespace

CourseBuildToolbar::CourseBuildToolbar(Parent parent, Workbench& bench, Rules& rules, CourseTemplate& course,
                                       Options options)
    : Toolbar(parent, bench, rules, strip),
      course_(course),
      options_(std::move(options)),
      list_(addList(bench.app, layoutGroup(), stripBounds(), course)),
      row_(bench.app, list_, car::Config::courseInterval) {
    offer(list_);
    list_.roll(rollDelay, rollTime);
}

PartView* CourseBuildToolbar::createPart(PartIcon& icon) {
    // Null means that every part of this name has its copy, so no drag starts.
    CourseTemplate::Part* tied = course_.firstFree(icon.name);
    if (!tied) return nullptr;

    const car::Config& config = bench_.config;
    PartView& copy = tied->view.blockType == car::BlockType::Block
                         ? config.createMeshBlock(*bench_.tempGroup, icon.name, bench_.grids.cell())
                         : config.createBlock(*bench_.tempGroup, icon.name);
    copy.setScale(tied->view.scale());
    copy.isTooSmall |= config.isCourseOffset;
    copy.isNewest = tied->view.isNewest;
    // From here firstFree passes over this part. The icon stays in the row until the drop, even if
    // this was its last copy.
    tied->isUsed = true;
    noteOn<Ties>(copy) = {.originParent = &icon, .tiedItem = tied};
    return &copy;
}

void CourseBuildToolbar::onDragBegan(PartView& copy) {
    dragged_ = copy;
    CourseTemplate::Part* place = noteOn<Ties>(copy).fitBlock;
    // A copy that lay on a place shows that one again. Any other shows the lowest unfitted place
    // of its name, or none if all are fitted.
    if (!place) place = course_.firstUnfitted(copy.name);
    if (place) course_.liftOutline(*place, options_.hint);
}

void CourseBuildToolbar::onDrop(PartView& copy, Vec2 /*finger*/) {
    dragged_ = nullptr;
    course_.lowerOutline();
    // The copy is settled before land checks it, so the check sees its final position.
    rules_.settle(copy);
    if (!land(copy)) return removeCopy(copy);

    bench_.buildGroup->insert(copy);
    DragState::of(copy).wasPlaced = true;
    rules_.checkOrder(copy);
    copy.setAlpha(1);
    fit(copy);
    updateIcon(*noteOn<Ties>(copy).originParent);
}

bool CourseBuildToolbar::land(PartView& copy) {
    const DragState& state = DragState::of(copy);
    if (state.isOffBoard) {
        bench_.sndMgr.blockVanish1();
        return false;
    }
    if (!rules_.check(copy)) return true;

    // A copy that fails the check goes back to its fallback position and counts as landed. Without
    // such a position it vanishes.
    const auto fallback = state.fallback();
    if (fallback) {
        copy.setPosition(*fallback);
    } else {
        bench_.sndMgr.blockVanish2();
    }
    return fallback.has_value();
}

void CourseBuildToolbar::fit(PartView& copy) {
    CourseTemplate::Part* place = course_.partUnder(copy);
    CourseTemplate::Part* previous = std::exchange(noteOn<Ties>(copy).fitBlock, place);
    // The old place is cleared before the new one is marked. For a copy dropped on the same place
    // again both are one part, and the reverse order would leave it unfitted.
    if (previous) course_.setFitted(*previous, false);
    if (place) course_.setFitted(*place, true);

    if (!place) {
        bench_.sndMgr.blockPlace();
    } else if (place != previous) {
        course_.isAllFitted() ? bench_.sndMgr.blockPlaceAllOk() : bench_.sndMgr.blockPlaceOk();
    }
}

void CourseBuildToolbar::removeCopy(PartView& copy) {
    // The note belongs to the copy, so it is read out before the copy is removed.
    const Ties ties = noteOn<Ties>(copy);
    copy.removeSelf();
    ties.tiedItem->isUsed = false;
    if (ties.fitBlock) course_.setFitted(*ties.fitBlock, false);
    updateIcon(*ties.originParent);
}

void CourseBuildToolbar::updateIcon(PartIcon& icon) {
    // With two wheels of one name, the first drop leaves one free and nothing is reported. The
    // second hides the icon, and the report says whether the row is now empty. Removing a copy
    // brings the icon back and reports again.
    if (row_.setShown(icon, course_.firstFree(icon.name) != nullptr)) options_.onProgress(row_.isEmpty());
}

}  // namespace tw::editor
