/*
 * Gives each material slot a masked canvas, and sets the painter's colour from a row of buttons.
 */
#include "lab/cutting/fitting/paint.h"

#include "frame/display/colors.h"
#include "runtime/display/mask.h"
#include "ui/buttons/round_button.h"

namespace tw::lab {

// Needs the fitted figure: the canvas is added after the slot's picture and so lies above it.
void PaintStep::setTarget(roles::SpineObject& figure) {
    for (roles::SlotImage* slot : figure.objectsByKey("material")) {
        auto& canvas = slot->add<Snapshot>(slot->size());
        canvas.setMask({.texture = app_.engine.graphics.loadTexture(maskPath_ + slot->imageName + ".png").value()});
        painter_.addCanvas(canvas);
    }
}

// To be called once, as each call adds another row of pots.
void PaintStep::appear() {
    constexpr std::array pots{"f0443e", "ffab24", "4cc552", "38b6f5", "9a62e3"};
    constexpr double pitch = 280;
    // Centres the row: five pots 280 apart run from CX - 560 to CX + 560. The exchange below uses
    // x and then moves it on.
    for (double x = app_.screen.CX - pitch * (pots.size() - 1) / 2; const char* pot : pots) {
        const Color color = hex2rgb(pot);
        auto& button = add<ui::RoundButton>(
            app_, {.radius = 110,
                   .normal = {color},
                   .pressed = {color.withAlpha(0.7)},
                   .onRelease = [this, color](const TouchEvent&) { painter_.setBrushColor(color); }});
        button.setPosition({std::exchange(x, x + pitch), app_.screen.B - 240});
    }
    app_.engine.tweens.from(*this, {.time = 300ms, .alpha = 0});
    // Until a pot is released, the first colour is on the brush.
    painter_.setBrushColor(hex2rgb(pots.front()));
    painter_.setBrushSize(1);
    painter_.createTouchEvent();
}

}  // namespace tw::lab
