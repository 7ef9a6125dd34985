#include "ui/buttons/switch_button.h"

namespace tw::ui {

SwitchButton::SwitchButton(Parent parent, App& app, Options options)
    : Group(parent), app_(app), swicthMode_(options.swicthMode) {
    require(!options.faces.empty(), "a switch button needs at least one face");
    for (ButtonOptions& face : options.faces) {
        const bool isLast = &face == &options.faces.back();
        if (!isLast || face.onEvent) face.onEvent = switchingFirst(face.onEvent, options.autoSwitch && !isLast);
        face.toolkit = options.toolkit;
        face.type = ButtonType::Button;
        const auto make = face.defaultList.empty() ? newButton : newGroupButton;
        faces_.emplace_back(make(app, *this, std::move(face)));
    }
    face(1).toFront();
    setDefault(1);
}

ButtonHandler SwitchButton::switchingFirst(ButtonHandler handler, bool autoSwitch) {
    return [this, handler = std::move(handler), autoSwitch](const ButtonEvent& event) {
        if (stopsReceiveTouchEvent(*this)) return false;
        if (autoSwitch && event.phase == ButtonPhase::Release) switchToNext();
        return handler(event);
    };
}

UiButton& SwitchButton::face(int idx) const {
    require(idx >= 1 && idx <= faceCount(), "the switch button has no face {}", idx);
    return *faces_[idx - 1];
}

void SwitchButton::switchToNext() {
    if (curIdx_ == faceCount()) return;
    setDefault(curIdx_ + 1);
    if (swicthMode_) {
        face(curIdx_).setScale(0.1);
        app_.engine.tweens.to(face(curIdx_), {.time = 200ms, .scale = 1});
    }
}

void SwitchButton::switchBack() {
    if (curIdx_ == 1) return;
    setDefault(curIdx_ - 1);
    cancelAllTouchEvent(face(curIdx_ + 1));
    cancelAllTouchEvent(face(curIdx_));
}

void SwitchButton::setDefault(int idx) {
    const UiButton& shown = face(idx);
    for (const auto& each : faces_) each->setVisible(each == &shown);
    curIdx_ = idx;
}

void SwitchButton::setTouchable(bool touchable) {
    for (const auto& each : faces_) setStopReceiveTouchEvent(*each, !touchable);
}

}  // namespace tw::ui
