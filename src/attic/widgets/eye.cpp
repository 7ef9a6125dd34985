/*
 * Draws an eye from a white, a pupil and two lids under a mask, and moves pupil and lids by
 * tweens. A touchable eye hears the touches of the whole screen in followTouch, which closes it
 * under a finger, turns its pupil to a finger elsewhere and lets it rest when the finger lifts.
 * The closed and squinting flags keep repeated touch events from starting the same narrowing
 * again, and open clears them only at the end of its tween.
 */
#include "attic/widgets/eye.h"

#include "frame/math/points.h"
#include "runtime/display/image_rect.h"
#include "runtime/display/mask.h"

namespace tw::attic {
namespace {

constexpr Milliseconds lidTime = 100ms;
constexpr Milliseconds narrowingTime = 150ms;
// The two shares add up to 1, so lids as tall as the eye meet in the middle. Squinting leaves 1 -
// 0.25 - 0.15 = 0.6 of it open.
constexpr Eye::Lids shut{.top = 0.5, .bottom = 0.5};
constexpr Eye::Lids squinting{.top = 0.25, .bottom = 0.15};

}  // namespace

Eye::Eye(Parent parent, App& app, const Options& options)
    : Group(parent),
      app_(app),
      tweens_(app.engine.tweens),
      white_(add<ImageRect>(options.eyeBase)),
      pupil_(add<ImageRect>(options.eye)),
      topLid_(add<ImageRect>(options.eyelid)),
      bottomLid_(add<ImageRect>(options.eyelid)),
      blinkRatio_(options.blinkRatio),
      moveRangeRatio_(options.moveRangeRatio),
      touchable_(options.touchable) {
    setMask({.texture = app.engine.graphics.loadTexture(options.mask).value()});
    setEyelidRatio(options.eyelidRatio);
    start();
}

void Eye::stare(Vec2 target) {
    const Vec2 place = pupilPlaceFor(target);
    // A delayed return to the centre, left by resume, would otherwise pull the pupil away from the
    // target.
    tweens_.cancel(pupil_);
    tweens_.to(pupil_, {.time = alertness_, .x = place.x, .y = place.y});
}

void Eye::enterFrameStare(Vec2 target) {
    tweens_.cancel(pupil_);
    pupil_.setPosition(pupilPlaceFor(target));
}

// The delay holds for the pupil alone; the lids wait for the default delay of open.
void Eye::resume(Milliseconds delay) {
    tweens_.to(pupil_, {.time = 30ms, .delay = delay, .x = 0, .y = 0});
    open();
}

void Eye::open(Milliseconds delay) {
    if (!isClosed_ && !isSquinting_) return;
    const Lids rest = lidPlacesAt(eyelidRatio_);
    // Both lids take the same time, so the end of the lower one's tween stands for both.
    const auto calmDown = [this] { isClosed_ = isSquinting_ = isDisturbed_ = false; };
    tweens_.to(topLid_, {.time = lidTime, .delay = delay, .y = rest.top});
    tweens_.to(bottomLid_, {.time = lidTime, .delay = delay, .y = rest.bottom, .onComplete = calmDown});
}

// At y 0 a lid covers the whole eye, and the ratio says how much of the way there it goes. A top
// lid resting at -80 moves to -40 for a ratio of 0.5; a ratio of 0 leaves it still.
void Eye::blink() {
    const auto blinkLid = [&tweens = tweens_](DisplayObject& lid, double rest, double ratio) {
        const auto back = [&tweens, &lid, rest] { tweens.to(lid, {.time = lidTime, .y = rest}); };
        tweens.to(lid, {.time = lidTime, .y = rest * (1 - ratio), .onComplete = back});
    };
    const Lids rest = lidPlacesAt(eyelidRatio_);
    blinkLid(topLid_, rest.top, blinkRatio_.top);
    blinkLid(bottomLid_, rest.bottom, blinkRatio_.bottom);
}

void Eye::close() {
    if (!std::exchange(isClosed_, true)) narrowTo(shut);
}

void Eye::squint() {
    if (!std::exchange(isSquinting_, true)) narrowTo(squinting);
}

void Eye::start() {
    if (!touchable_) return;
    addTouchHandle([this](const TouchEvent& event) {
        followTouch(event);
        return false;
    });
}

void Eye::addTouchHandle(TouchListener touchHandle) {
    runtimeTouch_.disconnect();
    if (!touchHandle) return;
    runtimeTouch_ = app_.engine.input.touch.add(app_.touchRecord.createFunctionListener(std::move(touchHandle)));
}

void Eye::setEyelidRatio(Lids ratio) {
    eyelidRatio_ = ratio;
    const Lids rest = lidPlacesAt(ratio);
    topLid_.setY(rest.top);
    bottomLid_.setY(rest.bottom);
}

void Eye::followTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Cancelled) return;
    // The eye counts as a circle around its origin: if it is 80 wide on the screen, a finger
    // within 40 pokes it.
    isDisturbed_ = !event.isOver() && distance(localToContent(), event.position) <= contentWidth() / 2;
    if (event.isOver()) {
        resume();
    } else if (isDisturbed_) {
        close();
        for (const Handle<Eye>& other : linkedEyes_) {
            // The handle of an eye that has gone tests false and is passed over.
            if (other) other->squint();
        }
    } else {
        stare(event.position);
        // While a finger is on a linked eye, this one must keep its squint.
        if (!anyTiedEyesDisturbed()) open(50ms);
    }
}

Vec2 Eye::pupilPlaceFor(Vec2 target) const {
    // Only the direction counts, not the distance. With a white 100 wide, a pupil 40 wide and a
    // ratio of 1, any target straight to the right gives x 30.
    const Vec2 direction = Vec2{1, 0}.rotated(angleOf(localToContent(), target));
    return {(white_.width() - pupil_.width()) / 2 * moveRangeRatio_.x * direction.x,
            (white_.height() - pupil_.height()) / 2 * moveRangeRatio_.y * direction.y};
}

Eye::Lids Eye::lidPlacesAt(Lids cover) const {
    // For lids 100 high, a cover of 0.25 puts the top one at -75, and one of 0.15 puts the bottom
    // one at 85.
    return {-topLid_.height() * (1 - cover.top), bottomLid_.height() * (1 - cover.bottom)};
}

void Eye::narrowTo(Lids cover) {
    const Lids place = lidPlacesAt(cover);
    // An opening or blink still under way would move the lids back again.
    tweens_.cancel(topLid_);
    tweens_.cancel(bottomLid_);
    tweens_.to(topLid_, {.time = narrowingTime, .y = place.top});
    tweens_.to(bottomLid_, {.time = narrowingTime, .y = place.bottom});
}

bool Eye::anyTiedEye(bool (Eye::*test)() const) const {
    return std::ranges::any_of(linkedEyes_, [&](const Handle<Eye>& other) { return other && ((*other).*test)(); });
}

}  // namespace tw::attic
