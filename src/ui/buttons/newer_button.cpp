/*
 * Builds a button that leaves touch handling to a component, `Button` or `RUDUButton` according to
 * the options. The component's callbacks come back as `ButtonEvent`s for the single `onEvent`
 * handler.
 */
#include "ui/buttons/newer_button.h"

#include "ui/components/button.h"
#include "ui/components/rudu_button.h"

namespace tw::ui {
namespace {

constexpr double touchSquareSide = 200;  // design units

}  // namespace

NewerButton::NewerButton(Parent parent, App& app, ButtonOptions given) : UiButton(parent, app, std::move(given)) {
    if (!isGroupButton()) attach<ButtonMark>();
    addComponent();
    // A given range is used as it stands; only the default is converted from design units.
    addTouchSquare(options().virtualTouchRange.value_or(app.screen.ppi(touchSquareSide)));
}

void NewerButton::addComponent() {
    const auto reporting = [this](ButtonPhase phase) -> TouchCallback {
        return [this, phase](const TouchEvent&) {
            // The flag is read at each event, so a button can be silenced after it was built. An
            // empty `onEvent` simply does nothing.
            if (!stopsReceiveTouchEvent(*this)) options().onEvent({phase, *this});
        };
    };
    const double overScale = options().overScale.value_or(ButtonBase::defaultOverScale);

    if (options().type == ButtonType::RUDUButton) {
        Component::add<RUDUButton>(app(), *this,
                                   {.overScale = overScale,
                                    .filter = options().filter,
                                    .tap = options().canMoved,
                                    .onPress = reporting(ButtonPhase::Press),
                                    .onRelease = reporting(ButtonPhase::Release)});
    } else {
        // Only this component is given an `ensure` callback, and only if asked, so `ReleaseOut`
        // never comes from a `RUDUButton`.
        Component::add<Button>(app(), *this,
                               {.overScale = overScale,
                                .filter = options().filter,
                                .onPress = reporting(ButtonPhase::Press),
                                .onRelease = reporting(ButtonPhase::Release),
                                .ensure = options().ensureReleased ? reporting(ButtonPhase::ReleaseOut) : nullptr});
    }
}

}  // namespace tw::ui
