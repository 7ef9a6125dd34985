/*
 * Takes a part from the first touch to the drop. begin() notes its pose and the drawing order,
 * move() turns each finger position into a checked and snapped step, and ended() settles the part
 * and then places it in the car or removes it. What one call leaves for the next, such as the grip
 * and the latest free places, is kept in the part's DragState. begin() has to come first, because
 * moves are measured from the grip that it sets.
 */
#include "editor/rules/rules.h"

#include "editor/rules/stacking.h"
#include "editor/scaling/scale_control.h"

namespace tw::editor {
namespace {

using car::BlockType;
using car::Operation;
using car::PartView;

constexpr double refusedAlpha = 0.5;
constexpr Milliseconds glideTime = 100ms;

void showAccepted(PartView& part, bool accepted) {
    part.setAlpha(accepted ? 1 : refusedAlpha);
}

}  // namespace

Rules::Rules(Workbench& bench) : bench_(bench) {
    for (PartView* part : bench.buildGroup->parts()) {
        part->blockType = car::getBlockType(part->name);
        // The next drop of such a part is therefore a move, and it is not counted a second time.
        DragState::of(*part).wasPlaced = true;
        counts_.adopt(*part);
    }
}

void Rules::begin(PartView& part, Vec2 finger) {
    showScaleSlider(!part.isBrick());

    DragState& state = DragState::of(part);
    state.grip = finger;
    state.isOffBoard = false;
    // A small part from the car still has to glide to its place beside the finger on the first
    // move. A new one counts as being there and follows at once.
    state.hasOffsetMove = !state.wasPlaced;

    // Noted before the part is raised, or the record would miss that change of order.
    part.operationMove.x = part.x();
    part.operationMove.y = part.y();
    for (int order = 0; PartView * sibling : car::partsOf(*part.parent())) sibling->operationMove.order = ++order;
    bringForward(part, *bench_.buildGroup);
}

void Rules::move(PartView& part, Vec2 finger) {
    if (!part.isBrick()) showScaleSlider(false);

    DragState& state = DragState::of(part);
    const Vec2 displacement = displacementOf(part, finger);
    // The finger's own displacement is checked, before snapping, so that a cell near the edge
    // cannot hold back a part that is being dragged off the board.
    state.isOffBoard = !endCheck(part, displacement);
    const Vec2 by = state.isOffBoard ? displacement : snapped(part, displacement);

    bool accepted = !state.isOffBoard;
    if (accepted && part.isBrick()) {
        const Vec2 corner = part.position() + by;
        const car::GridId cell = bench_.grids.gridInsideCorner(corner).id;
        // Compared before enterCell(), which overwrites lastGridId. Each cell is thus remembered
        // once on entry, not on every move within it.
        const bool isNewCell = cell != state.lastGridId;
        accepted = enterCell(part, by, cell);
        if (isNewCell) state.remember(corner, accepted);
    }
    showAccepted(part, accepted);

    // What the snapping held back of the finger's move carries over to the next.
    state.grip = part.isTooSmall ? finger : state.grip + by;
    shift(part, by);
}

Vec2 Rules::displacementOf(PartView& part, Vec2 finger) const {
    const Vec2 grip = DragState::of(part).grip;
    if (!part.isTooSmall) return finger - grip;
    return offsetMove(part.contentBounds(), grip, {bench_.config.offsetWidth, bench_.config.offsetHeight});
}

// The answer may be no move at all. With cells 40 wide, a finger that has gone 15 leaves a brick
// where it is, and the grip too; after 10 more the displacement is 25, and the brick jumps by 40.
Vec2 Rules::snapped(const PartView& part, Vec2 displacement) const {
    if (part.blockType == BlockType::Paster) return displacement;
    if (part.isBrick()) return snapBrick(part.position() + displacement, bench_.grids) - part.position();

    const Bounds box = part.contentBounds();
    // A wheel with isNewest set is snapped by its bottom edge, others by their centre.
    const Vec2 snapPoint{box.center().x, part.isNewest ? box.yMax : box.center().y};
    return snapWheel(snapPoint + displacement, bench_.grids) - snapPoint;
}

void Rules::shift(PartView& part, Vec2 by) {
    const Vec2 to = part.position() + by;
    // A glide that is still running would go on pulling the part towards its old goal.
    bench_.transMgr.cancel(part);
    if (part.isTooSmall && !std::exchange(DragState::of(part).hasOffsetMove, true)) {
        bench_.transMgr.add(part, {.time = glideTime, .x = to.x, .y = to.y});
    } else {
        part.setPosition(to);
    }
}

// The overlap test runs only when the brick comes to another cell. While it stays in a cell that
// was refused, it is refused again untested, and back in the cell of its gridId it is accepted
// untested. lastGridId changes on every call, but gridId is kept when a cell is refused.
bool Rules::enterCell(PartView& brick, Vec2 by, car::GridId cell) const {
    const bool stays = std::exchange(DragState::of(brick).lastGridId, cell) == cell;
    const bool isFree = cell == brick.gridId || (!stays && !overlapsAfter(brick, by));
    if (isFree || !brick.gridId) brick.gridId = cell;
    return isFree;
}

bool Rules::overlapsAfter(PartView& part, Vec2 by) const {
    if (!part.isBrick()) return false;
    const Footprint moved{part.contentBounds().moved(by), DragState::of(part).holes};
    // A part that is in the car already is in this list too, and would be found to overlap itself.
    return std::ranges::any_of(bench_.buildGroup->parts(), [&](PartView* other) {
        return other != &part && other->isBrick() &&
               bricksOverlap(moved, {other->contentBounds(), DragState::of(*other).holes}, bench_.grids,
                             bench_.gridScale());
    });
}

bool Rules::endCheck(const PartView& part, Vec2 displacement) const {
    return isOnBoard(part.blockType, part.contentBounds().moved(displacement), bench_.toolbarBox,
                     bench_.app.screen.bounds());
}

void Rules::settle(PartView& part) {
    bench_.transMgr.cancel(part);
    DragState& state = DragState::of(part);
    state.isOffBoard = !endCheck(part);
    // A part off the board is about to go, and a wheel or sticker stays where its last move left
    // it.
    if (state.isOffBoard || !part.isBrick()) return;

    part.setPosition(snapBrick(part.position(), bench_.grids));
    enterCell(part, {}, bench_.grids.gridInsideCorner(part.position()).id);
}

void Rules::ended(PartView& part, Vec2 finger) {
    settle(part);
    DragState& state = DragState::of(part);
    // Snapping can leave a wheel behind the finger. The rest of the finger's way is therefore
    // checked as well, so that letting go over the toolbar removes the wheel even if it has not
    // followed that far.
    if (!part.isBrick() && !state.isOffBoard) state.isOffBoard = !endCheck(part, finger - state.grip);

    if (land(part)) {
        place(part);
    } else {
        showScaleSlider(false);
        remove(part);
    }
}

bool Rules::land(PartView& part) {
    const DragState& state = DragState::of(part);
    if (state.isOffBoard) {
        bench_.sndMgr.blockVanish2();
        return false;
    }
    if (!check(part)) {
        bench_.sndMgr.blockPlace();
        return true;
    }
    // A brick dropped on another gets a second chance at the latest free place it passed. That
    // place is tested again before it is accepted, and the brick goes there without a sound.
    if (const auto fallback = state.fallback()) {
        part.setPosition(*fallback);
        if (!check(part)) return true;
    }
    bench_.sndMgr.blockVanish1();
    return false;
}

void Rules::place(PartView& part) {
    bench_.buildGroup->insert(part);
    const bool isNew = !std::exchange(DragState::of(part).wasPlaced, true);
    // Only a part's first drop can displace another. A sixteenth wheel makes the fifteenth leave,
    // and that deletion is recorded before the addition.
    if (PartView* displaced = isNew ? counts_.increase(part) : nullptr) remove(*displaced);

    checkOrder(part);
    showAccepted(part, true);
    if (bench_.scaleControl) bench_.scaleControl->setCurrentScaleTarget(part);

    bench_.record(part, isNew ? Operation::Add : Operation::Move);
    recordOrder(part);
}

void Rules::checkOrder(PartView& part) const {
    // This puts a brick in front of all the other bricks; the sorting then moves it to where its
    // height belongs.
    bringForward(part, *bench_.buildGroup);
    sortBricks(*bench_.buildGroup);
}

void Rules::recordOrder(PartView& dropped) {
    for (int order = 0; PartView * part : bench_.buildGroup->parts()) {
        part->operationMove.currentOrder = ++order;
        // Orders are compared with those noted in begin(). The first difference ends the loop, so
        // a drop leaves at most one order record.
        if (order != part->operationMove.order) return bench_.record(dropped, Operation::Order);
    }
}

void Rules::remove(PartView& part) {
    counts_.decrease(part);
    bench_.record(part, Operation::Delete);
    // Last, because the counts and the record still need the part.
    part.removeSelf();
}

void Rules::showScaleSlider(bool show) const {
    if (bench_.scaleControl) bench_.scaleControl->makeScaleSliderVisible(show);
}

}  // namespace tw::editor
