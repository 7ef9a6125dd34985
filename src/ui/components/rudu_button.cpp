#include "ui/components/rudu_button.h"

#include <vector>

#include "frame/display/object_note.h"

namespace tw::ui {
namespace {

constexpr Size defaultTapBox{200, 200};

/// The buttons that a finger owns.
using PressedList = std::vector<Handle<RUDUButton>>;

PressedList& pressedList(const RUDUButton& button) {
    return noteOn<PressedList>(button.target().stage());
}

}  // namespace

RUDUButton::RUDUButton(DisplayObject& target, App& app, Options options)
    : ButtonBase(target, app, options.overScale, options.region, options.filter), options_(std::move(options)) {}

void RUDUButton::enable() {
    app().touchManager.registerHandler(target(), *this, [this](const ManagedTouch& event) { return touch(event); });
}

void RUDUButton::disable() {
    app().touchManager.unregister(target(), *this);
    letGo();
}

bool RUDUButton::touch(const ManagedTouch& event) {
    if (eid_ && eid_ != event.id) return false;

    if (event.phase == TouchPhase::Began) {
        press(event);
    } else if (!event.isFocused) {
        if (options_.onEvent && !options_.tap) options_.onEvent(event);
        return false;
    } else if (event.isOver()) {
        finish(event);
    } else if (const bool inside = isInside(event.position); inside || !options_.tap) {
        showPressed(inside);
    } else {
        letGo();
    }
    return true;
}

void RUDUButton::press(const TouchEvent& event) {
    eid_ = event.id;
    startPos_ = event.position - target().localToContent();
    pressedList(*this).emplace_back(*this);
    app().touchManager.setFocus(target(), event.id);
    // Should the focus be taken away meanwhile, the button must not wait for this finger for ever.
    touchEnds_ = app().engine.input.afterTouch.add([this](const TouchEvent& seen) {
        if (seen.isOver() && seen.id == eid_) letGo();
    });
    showPressed(true);
    if (options_.onPress) options_.onPress(event);
}

void RUDUButton::finish(const TouchEvent& event) {
    if (eid_ && event.phase == TouchPhase::Ended && isInside(event.position)) {
        app().touchManager.unsetFocus(event.id);
        if (options_.onRelease) options_.onRelease(event);
        for (const auto& other : PressedList(pressedList(*this))) {
            if (other && filter().checkConflict(other->filter())) other->letGo();
        }
    }
    letGo();
}

void RUDUButton::letGo() {
    const auto finger = std::exchange(eid_, std::nullopt);
    if (!finger) return;
    if (app().touchManager.canFocus(*finger, target())) app().touchManager.unsetFocus(*finger);
    touchEnds_.disconnect();
    std::erase_if(pressedList(*this), [this](const auto& button) { return !button || button == this; });
    showPressed(false);
}

bool RUDUButton::isInside(Vec2 point) const {
    if (!options_.tap) return hitBox().contains(point);
    return Bounds::around(target().localToContent() + startPos_, options_.region.value_or(defaultTapBox))
        .contains(point);
}

}  // namespace tw::ui
