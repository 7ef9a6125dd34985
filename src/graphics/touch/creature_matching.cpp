/*
 * Lets a finger pick up a creature and decides at its release what follows. Dropped on its twin,
 * both are retired and the pair is counted; otherwise it is set free, at once or after gliding
 * back inside its boundary.
 */
#include "graphics/touch/creature_matching.h"

#include "frame/math/boxes.h"

namespace tw::graphics {
namespace {

constexpr double struggleSpeed = 2.5;
constexpr double boundaryMargin = 5;
constexpr Milliseconds returnTime = 200ms;
constexpr Milliseconds pulseTime = 100ms;

}  // namespace

// The cast to a reference throws std::bad_cast when the object is not a creature.
CreatureHandler::CreatureHandler(DisplayObject& object, App& app, Options options)
    : DragHandler(object, app), creature_(dynamic_cast<Creature&>(object)), options_(std::move(options)) {
    onPress = [this](const TouchEvent&) { grab(); };
    onRelease = [this](const TouchEvent&) { drop(); };
}

bool CreatureHandler::onTouch(const TouchEvent& event) {
    if (!creature_.isDead) DragHandler::onTouch(event);
    return true;
}

void CreatureHandler::grab() {
    // Caught again on its way back, it is still standing: the speed to remember is the one from before.
    if (!goingBack_.isActive()) prevSpeed_ = creature_.speed;
    // Otherwise the glide would go on moving the held creature, and its end would set it free in
    // the finger's grip.
    goingBack_.cancel();
    creature_.speed = {};
    creature_.loseTheFreedom = true;
    creature_.toFront();
    creature_.playMove(struggleSpeed);
}

void CreatureHandler::drop() {
    if (Creature* twin = twinBeneath()) {
        retire(creature_);
        retire(*twin);
        return countMatch();
    }
    // The box is grown first, so that the creature itself comes to rest with a margin of 5 inside
    // the boundary.
    const auto [center, moved] =
        clampBoxInToBox(creature_.contentBounds().grown(boundaryMargin), creature_.clampBoundary);
    if (!moved) return setFree();
    // The tween is kept so that a new grab can tell that the creature is still on its way, and
    // stop it. Until it completes, loseTheFreedom stays true.
    goingBack_ = app_.engine.tweens.to(
        creature_, {.time = returnTime, .x = center.x, .y = center.y, .onComplete = whileAlive([this] { setFree(); })});
}

Creature* CreatureHandler::twinBeneath() const {
    for (Creature* other : options_.parent->childrenOf<Creature>()) {
        const bool isTwin = other != &creature_ && other->nameId == creature_.nameId;
        // The dropped creature's position must lie in the twin's box; boxes that merely overlap
        // are not enough. The first twin found is taken.
        if (isTwin && other->contentBounds().contains(creature_.position())) return other;
    }
    return nullptr;
}

// The twin may be in another finger's grip, or on its way back, and must do nothing more.
void CreatureHandler::retire(Creature& creature) const {
    creature.isDead = true;
    // This also stops a glide back, whose end would set the creature free again.
    app_.engine.tweens.cancel(creature);
    creature.removeDancer();
    creature.setVisible(false);
    options_.garbageGroup->insert(creature);
}

void CreatureHandler::countMatch() const {
    MatchCounter& counter = *options_.matchCount;
    counter.setText(fmt::format("x{}", ++counter.count));
    // The width depends on the new text, so the place is worked out after it is set.
    counter.setX(app_.screen.R - 0.7 * counter.contentWidth());

    Tweens& tweens = app_.engine.tweens;
    tweens.to(counter, {.time = pulseTime, .scale = 2, .onComplete = [&tweens, &counter] {
                            tweens.to(counter, {.time = pulseTime, .scale = 1});
                        }});
}

void CreatureHandler::setFree() {
    creature_.speed = prevSpeed_;
    creature_.loseTheFreedom = false;
    creature_.checkBoundaryTime = -1;
    if (creature_.counter) creature_.counter->reset();
    creature_.suspect_timer = -1;
    // This one starts from its full delay, where the other two timers go back to -1.
    creature_.scared_timer = creature_.scared_timer_delay;
    creature_.playMove(1);
}

}  // namespace tw::graphics
