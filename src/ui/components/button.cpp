#include "ui/components/button.h"

#include <map>

#include "frame/display/object_note.h"

namespace tw::ui {
namespace {

/// The presses that may still end in a valid release.
using PressedList = std::map<TouchId, Handle<Button>>;

PressedList& pressedList(const Button& button) {
    return noteOn<PressedList>(button.target().stage());
}

}  // namespace

Button::Button(DisplayObject& target, App& app, Options options)
    : ButtonBase(target, app, options.overScale, options.region, options.filter) {
    addIfGiven(onPress, std::move(options.onPress));
    addIfGiven(onRelease, std::move(options.onRelease));
    addIfGiven(onEnsure, std::move(options.ensure));
    addIfGiven(onCancel, std::move(options.onCancel));
}

void Button::enable() {
    listener_ = app().touchRecord.addFunctionListener(target(), [this](const auto& event) { return touch(event); });
}

void Button::disable() {
    listener_.disconnect();
}

void Button::cancel() {
    if (!eid_) return;
    const TouchEvent event{.phase = TouchPhase::Cancelled, .id = *eid_, .target = target()};
    app().touchRecord.mark(event, false);
    app().touchRecord.eventTrack(event, false);
    finish(event);
}

bool Button::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        press(event);
    } else if (!isFocused()) {
        return false;
    } else if (event.isOver()) {
        finish(event);
    } else {
        showPressed(hitBox().contains(event.position));
    }
    return true;
}

void Button::press(const TouchEvent& event) {
    pressedList(*this)[event.id] = *this;
    eid_ = event.id;
    app().engine.input.setFocus(target(), event.id);
    showPressed(true);
    onPress.emit(event);
}

void Button::finish(const TouchEvent& event) {
    app().engine.input.clearFocus(target());
    eid_.reset();

    PressedList& list = pressedList(*this);
    const bool lifted = event.phase == TouchPhase::Ended;
    const bool valid = lifted && list.contains(event.id) && hitBox().contains(event.position);
    (valid ? onRelease : lifted ? onEnsure : onCancel).emit(event);

    std::erase_if(list, [&](const auto& entry) {
        const Button* other = entry.second.get();
        return !other || other == this || (valid && filter().checkConflict(other->filter()));
    });
    showPressed(false);
}

void Button::onLookChanged() {
    (pressed() ? onPressView : onReleaseView).emit();
}

}  // namespace tw::ui
