/*
 * Handles a button's touches itself, in one of two ways. A standard button remembers its finger
 * and holds the input focus from press to release; a button in a list does neither, so that the
 * list can scroll. Both change the look through `showPressed` and tell the owner through `report`,
 * whose answer says whether the touch is claimed. A second listener ends a standard press that the
 * handler did not see end.
 */
#include "ui/buttons/older_button.h"

#include "ui/focus_child.h"

namespace tw::ui {
namespace {

constexpr double touchSquareSide = 204.8;  // design units
constexpr double defaultPressedScale = 0.99;

bool isMarked(const DisplayObject& object) {
    return object.attachment<ButtonMark>() != nullptr;
}

}  // namespace

OlderButton::OlderButton(Parent parent, App& app, ButtonOptions given) : UiButton(parent, app, std::move(given)) {
    attach<ButtonMark>();
    addTouchSquare(app.screen.ppi(touchSquareSide));

    const auto handler = [this](const TouchEvent& event) {
        if (stopsReceiveTouchEvent(*this)) return false;
        return options().canMoved ? touchInList(event) : touchStandard(event);
    };
    app.touchRecord.addFunctionListener(*this, handler, options().mutualExclusive ? isMarked : nullptr);

    // The end of a press may be withheld from the handler: by the stop flag, or by two other fingers on buttons.
    touch.add([this](const TouchEvent& event) {
        // If `finish` has already run, `finger_` is empty and nothing is done twice. An ending
        // without an id ends whatever press is open. List presses never set `finger_`, so they are
        // not affected.
        if (finger_ && event.isOver() && (event.id == finger_ || event.id == TouchId::None)) endPress();
        return false;
    });
}

bool OlderButton::touchStandard(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        finger_ = event.id;
        focusChild(*parent()) = *this;
        app().engine.input.setFocus(*this, event.id);
        showPressed(true);
        const bool claimed = report(ButtonPhase::Press, event);
        if (!options().afterMusic) playTiedSound();
        return claimed;
    }
    // Ignores a finger that came down elsewhere and slid onto the button.
    if (!finger_) return false;
    if (event.isOver()) return finish(event);
    // Only an over look follows the finger off the button and back; a scaled button stays scaled
    // until the press ends.
    if (overLook()) showPressed(contentBounds().contains(event.position));
    return true;
}

bool OlderButton::finish(const TouchEvent& event) {
    // Comes before any report, so the handler finds the button at rest and the focus free.
    endPress();
    // A cancelled press is claimed but not reported, so a `Press` need not be followed by a
    // release event.
    if (event.phase == TouchPhase::Cancelled) return true;
    if (!contentBounds().contains(event.position)) return report(ButtonPhase::ReleasedOut, event);

    const bool claimed = report(ButtonPhase::Release, event);
    if (options().afterMusic) playTiedSound();
    return claimed;
}

void OlderButton::endPress() {
    finger_.reset();
    app().engine.input.clearFocus(*this);
    showPressed(false);
}

bool OlderButton::touchInList(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        if (const Handle<Group> manager = options().manager) {
            // Stores this button and takes out the one before it in a single step. That one may be
            // gone or be no `OlderButton`, hence the cast.
            const auto last = std::exchange(focusChild(*manager), *this);
            if (auto* button = dynamic_cast<OlderButton*>(last.get())) button->showPressed(false);
        }
        // Must follow the reset above, since the last button pressed may have been this one.
        showPressed(true);
        return report(ButtonPhase::Press, event);
    }
    if (event.isOver()) showPressed(false);
    // Moves and cancelled touches stay unclaimed, for the list to use.
    if (event.phase != TouchPhase::Ended) return false;
    playTiedSound();
    return report(ButtonPhase::Release, event);
}

bool OlderButton::report(ButtonPhase phase, const TouchEvent& event) {
    // With an `onEvent`, the raw handlers are not called at all. Without one, lifting outside
    // reaches nobody: a standard button just claims the touch.
    if (options().onEvent) return options().onEvent({phase, *this, id()});
    const auto& raw = phase == ButtonPhase::Press ? options().onPress : options().onRelease;
    // With nobody to ask, a button in a list leaves the touch to the list.
    return raw && phase != ButtonPhase::ReleasedOut ? raw(event) : !options().canMoved;
}

void OlderButton::showPressed(bool pressed) {
    if (const auto over = overLook()) {
        over->setVisible(pressed);
        defaultLook().setVisible(!pressed);
    } else {
        // Sets the scale outright, so repeated calls do not shrink the look further.
        defaultLook().setScale(pressed ? options().overScale.value_or(defaultPressedScale) : 1);
    }
}

void OlderButton::playTiedSound() {
    if (!options().tiedAudioId.empty()) app().sounds.play(options().tiedAudioId);
}

}  // namespace tw::ui
