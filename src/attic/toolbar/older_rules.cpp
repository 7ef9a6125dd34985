/*
 * Carries a part through a drag: `begin` notes the grip, `move` shifts and snaps the part, and
 * `ended` places it in the car, sends it back or removes it. The steps share a `Handling` note on
 * the part, so `begin` must come before the first `move`. An empty `originPos` there marks a part
 * that has not yet lain in the car.
 */
#include "attic/toolbar/older_rules.h"

#include "editor/rules/placement.h"
#include "editor/rules/stacking.h"
#include "editor/scaling/scale_control.h"
#include "frame/display/object_note.h"
#include "frame/display/world.h"
#include "frame/math/boxes.h"

namespace tw::attic {
namespace {

using car::BlockType;
using car::PartView;

constexpr double refusedAlpha = 0.5;
constexpr double touchInset = 2;

/// What the rules remember about a part.
struct Handling {
    Vec2 grip;                      ///< the touch point from which the next move is measured
    bool isForbidden = false;       ///< a drop now removes it
    std::optional<Vec2> originPos;  ///< where it last lay in the car
};

editor::Footprint footprintOf(const PartView& brick) {
    return {brick.contentBounds(), blockExcept(brick.name)};
}

}  // namespace

// Tries the name's fourth field alone, then joined to the second: "car" and "2" make "car_2", with
// the holes 4, 5, 10 and 15. The span points into the static table and stays valid; a name without
// an entry gets an empty one.
std::span<const int> blockExcept(std::string_view partName) {
    static const std::map<std::string, std::vector<int>> holes{{"car_1", {33}},
                                                               {"car_2", {4, 5, 10, 15}},
                                                               {"car_3", {5, 6, 7, 8, 14, 15, 16, 22, 23, 24, 61, 62}},
                                                               {"car_4", {1, 2, 7, 8, 14, 15, 16, 17, 19, 22, 23, 24}},
                                                               {"block_37", {2, 3}},
                                                               {"block_38", {6, 7}}};
    const std::string number = car::fieldOf(partName, 4);
    for (const std::string& key : {number, car::fieldOf(partName, 2) + "_" + number}) {
        if (holes.contains(key)) return holes.at(key);
    }
    return {};
}

Rules::Rules(editor::Workbench& bench, std::function<Bounds()> toolbarBox)
    : bench_(bench), toolbarBox_(std::move(toolbarBox)) {
    for (PartView* part : bench.buildGroup->parts()) {
        part->blockType = car::getBlockType(part->name);
        // Parts already in the car get an origin, so that a later drag treats them as old ones and
        // can put them back.
        noteOn<Handling>(*part).originPos = part->position();
        counts_.adopt(*part);
    }
}

void Rules::checkOrder(PartView& part) const {
    part.toFront();
    if (part.blockType == BlockType::Wheel) return;

    car::CarGroup& car = *bench_.buildGroup;
    if (part.isBrick() && part.parent() == &car) {
        const auto parts = car.parts();
        const auto sticker = std::ranges::find(parts, BlockType::Paster, &PartView::blockType);
        // The brick takes the first sticker's index, which keeps it beneath the stickers. Without
        // this, `toFront` would leave it covering them.
        if (sticker != parts.end()) car.insert(*car.indexOf(**sticker), part);
    }
    const Bounds box = part.contentBounds();
    for (PartView* wheel : car.parts()) {
        if (wheel->blockType != BlockType::Wheel) continue;
        if (checkBoxIntersection2(wheel->contentBounds(), box, touchInset, touchInset)) wheel->toBack();
    }
}

void Rules::begin(PartView& part, Vec2 finger) {
    showScaleSlider(!part.isBrick());
    Handling& handling = noteOn<Handling>(part);
    handling.grip = finger;
    // This also makes a drop without any move remove a new part.
    handling.isForbidden = !handling.originPos;  // a new part starts on the toolbar
}

void Rules::move(PartView& part, Vec2 finger) {
    Handling& handling = noteOn<Handling>(part);
    handling.isForbidden = !isOnBoard(part);
    const Vec2 displacement = finger - handling.grip;
    const Vec2 by = handling.isForbidden ? displacement : snapped(part, displacement);
    part.translate(by);
    // If snapping turns a displacement of 7 into 0, the grip stays, and 5 more from the finger
    // count as 12.
    handling.grip += by;  // what the snapping held back carries over to the next move

    if (part.isBrick() && !handling.isForbidden) part.gridId = bench_.grids.gridInsideCorner(part.position()).id;
    // Half transparent means that the part would not stay where it is if dropped now.
    part.setAlpha(handling.isForbidden || check(part) ? refusedAlpha : 1);
}

void Rules::ended(PartView& part) {
    if (!land(part)) {
        counts_.decrease(part);
        part.removeSelf();
        return showScaleSlider(false);
    }
    // The exchange stores the new resting place and yields the former one; an empty former one
    // means the part is new and has yet to be counted.
    const bool isNew = !std::exchange(noteOn<Handling>(part).originPos, part.position());
    if (PartView* displaced = isNew ? counts_.increase(part) : nullptr) displaced->removeSelf();
    part.setAlpha(1);
    checkOrder(part);
    editor::sortBricks(*bench_.buildGroup);
    if (bench_.scaleControl) bench_.scaleControl->setCurrentScaleTarget(part);
}

// Bricks are tested against other bricks alone, with their holes left out of the footprint; wheels
// and stickers may overlap anything.
bool Rules::check(const PartView& part) const {
    if (!part.isBrick()) return false;
    const editor::Footprint footprint = footprintOf(part);
    return std::ranges::any_of(bench_.buildGroup->parts(), [&](const PartView* other) {
        return other != &part && other->isBrick() &&
               editor::bricksOverlap(footprint, footprintOf(*other), bench_.grids, bench_.gridScale());
    });
}

bool Rules::isOnBoard(const PartView& part) const {
    const Bounds toolbar = toolbarBox_();
    const Bounds screen = bench_.app.screen.bounds();
    if (!part.isBrick()) return editor::isOnBoard(part.blockType, part.contentBounds(), toolbar, screen);

    const auto cells = editor::solidCells({.box = part.contentBounds()}, bench_.grids);
    // `all_of` holds for an empty list, so a brick that covers no cell has to be turned down
    // separately.
    return !cells.empty() && std::ranges::all_of(cells, [&](car::GridId cell) {
        const Vec2 center = bench_.grids.getGridPostionInIndex(cell);
        return screen.contains(center) && !toolbar.contains(center);
    });
}

Vec2 Rules::snapped(const PartView& part, Vec2 displacement) const {
    if (part.blockType == BlockType::Paster) return displacement;
    const auto snap = part.isBrick() ? editor::snapBrick : editor::snapWheel;
    const Vec2 origin = part.localToContent();
    // Snapping works on the origin's target, not on the displacement: from 103, a displacement of
    // 10 aims at 113, and if that snaps to 120 the part moves by 17.
    return snap(origin + displacement, bench_.grids) - origin;
}

bool Rules::land(PartView& part) {
    const Handling& handling = noteOn<Handling>(part);
    if (handling.isForbidden) {
        bench_.sndMgr.blockVanish2();
        return false;
    }
    // The part joins the car before its position is used, since `originPos` is measured within the
    // car.
    display::changeParent(part, *bench_.buildGroup);
    if (!check(part)) {
        bench_.sndMgr.blockPlace();
        return true;
    }
    if (!handling.originPos) {
        bench_.sndMgr.blockVanish1();
        return false;
    }
    // An old part that overlaps returns to where it last lay, and its grid cell is worked out
    // again because `move` had changed it.
    part.setPosition(*handling.originPos);
    part.gridId = bench_.grids.gridInsideCorner(part.position()).id;
    return true;
}

void Rules::showScaleSlider(bool show) const {
    if (bench_.scaleControl) bench_.scaleControl->makeScaleSliderVisible(show);
}

}  // namespace tw::attic
