#include "ui/buttons/round_button.h"

#include "runtime/display/text.h"
#include "ui/components/button.h"

namespace tw::ui {

RoundButton::RoundButton(Parent parent, App& app, Options options) : Group(parent) {
    auto& disc = add<Circle>(options.radius);
    auto& label = add<Text>({.text = options.label, .fontSize = options.fontSize});
    const auto show = [&disc, &label](const Look& look) {
        disc.setFillColor(look.fill);
        label.setFillColor(look.label);
    };
    show(options.normal);

    auto& button = Component::add<Button>(app, *this, {.overScale = 1, .onRelease = std::move(options.onRelease)});
    button.onPressView.add([show, look = options.pressed] { show(look); });
    button.onReleaseView.add([show, look = options.normal] { show(look); });
}

}  // namespace tw::ui
