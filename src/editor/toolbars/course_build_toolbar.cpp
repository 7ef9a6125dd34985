#include "editor/toolbars/course_build_toolbar.h"

#include "frame/display/object_note.h"

namespace tw::editor {
namespace {

using car::PartView;

constexpr double shownShare = 0.85;
constexpr Milliseconds rollDelay = 1500ms;
constexpr Milliseconds rollTime = 200ms;

/// Where a copy came from, and where it lies.
struct Ties {
    PartIcon* originParent = nullptr;
    CourseTemplate::Part* tiedItem = nullptr;
    CourseTemplate::Part* fitBlock = nullptr;
};

Bounds rowBox(const Screen& screen, const Bounds& strip) {
    return {screen.L, strip.yMin, screen.R, strip.yMax};
}

}  // namespace

CourseBuildToolbar::CourseBuildToolbar(Parent parent, Workbench& bench, Rules& rules, CourseTemplate& course,
                                       Options options)
    : Toolbar(parent, bench, rules, shownShare),
      course_(course),
      options_(std::move(options)),
      row_(bench.app, bench.transMgr, layoutGroup(), rowBox(bench.app.screen, getBounds()), course.names()) {
    offer(row_.view());
    row_.view().roll(rollDelay, rollTime);
}

PartView* CourseBuildToolbar::createPart(PartIcon& icon) {
    CourseTemplate::Part* tied = course_.firstFree(icon.name);
    if (!tied) return nullptr;

    const car::Config& config = bench_.config;
    PartView& copy = tied->view.blockType == car::BlockType::Block
                         ? config.createMeshBlock(*bench_.tempGroup, icon.name, bench_.grids.cell())
                         : config.createBlock(*bench_.tempGroup, icon.name);
    copy.setScale(tied->view.scale());
    copy.isTooSmall |= config.isCourseOffset;
    copy.isNewest = tied->view.isNewest;
    tied->isUsed = true;
    noteOn<Ties>(copy) = {.originParent = &icon, .tiedItem = tied};
    return &copy;
}

void CourseBuildToolbar::onDragBegan(PartView& copy) {
    dragged_ = copy;
    CourseTemplate::Part* place = noteOn<Ties>(copy).fitBlock;
    if (!place) place = course_.firstUnfitted(copy.name);
    if (place) course_.liftOutline(*place, options_.hint);
}

void CourseBuildToolbar::onDrop(PartView& copy, Vec2 /*finger*/) {
    dragged_ = nullptr;
    course_.lowerOutline();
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
    if (previous) course_.setFitted(*previous, false);
    if (place) course_.setFitted(*place, true);

    if (!place) {
        bench_.sndMgr.blockPlace();
    } else if (place != previous) {
        course_.isAllFitted() ? bench_.sndMgr.blockPlaceAllOk() : bench_.sndMgr.blockPlaceOk();
    }
}

void CourseBuildToolbar::removeCopy(PartView& copy) {
    const Ties ties = noteOn<Ties>(copy);
    copy.removeSelf();
    ties.tiedItem->isUsed = false;
    if (ties.fitBlock) course_.setFitted(*ties.fitBlock, false);
    updateIcon(*ties.originParent);
}

void CourseBuildToolbar::updateIcon(PartIcon& icon) {
    if (row_.setShown(icon, course_.firstFree(icon.name) != nullptr)) options_.onProgress(row_.isEmpty());
}

}  // namespace tw::editor
