/*
 * Draws the water as a row of thin, overlapping columns in a snapshot and moves them to the
 * heights that `WaterSurface` works out. Touches only change that model; the frame handler steps
 * it, copies the heights into the columns and redraws.
 */
#include "lab/water/water.h"

#include "frame/display/colors.h"
#include "frame/settings/assets.h"

namespace tw::lab {
namespace {

constexpr double columnSpacing = 2;
constexpr double columnWidth = 16;

}  // namespace

Water::Water(Parent parent, App& app)
    : Group(parent), app_(app), surface_(static_cast<int>((app.screen.RW + 1) / columnSpacing)) {
    const Screen& screen = app.screen;
    app.touchRecord.addFunctionListener(add<TouchArea>(screen.bounds()), TOUCH_BLOCKER);

    const Vec2 center{screen.CX, screen.CY + screen.RH * 0.45};
    line_ = add<Snapshot>(Size{screen.RW, screen.RH * 0.9});
    line_->setPosition(center);
    touchArea_ = add<TouchArea>(Bounds::around(center, {screen.RW, screen.RH * 0.6}));
    addColumns({columnWidth, touchArea_->height()});

    app.touchRecord.addFunctionListener(*touchArea_, [this](const TouchEvent& event) { return onTouch(event); });
    app.engine.enterFrame.add(*this, [this] { enterFrame(); });
}

void Water::addColumns(Size size) {
    for (int i = 0; i < surface_.columns(); ++i) {
        auto& column = line_->group().add<ImageRect>(FilePath(image("/brushes/square.png")), size);
        // Places are relative to the snapshot's centre: at a screen width of 1024 the 512 columns
        // run from -511 to 511. Being 16 wide and 2 apart, about eight overlap at any inner point,
        // and their faint alphas add up.
        column.setX(1 + i * columnSpacing - app_.screen.RW / 2);
        column.setAlpha(0.1);
        column.setFillColor(hex2rgb("63dff7"));
    }
    line_->invalidate();
}

bool Water::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        if (!surface_.grab(event.id)) return false;
        app_.engine.input.setFocus(*touchArea_, event.id);
    }
    if (event.isOver()) {
        surface_.release(event.id);
    } else {
        // Five units from the left edge gives floor(2.5) + 1 = column 3. A finger beyond the edges
        // gives a number out of range, which `pull` clamps.
        const int column = static_cast<int>(std::floor((event.position.x - app_.screen.L) / columnSpacing)) + 1;
        surface_.pull(event.id, column, event.position.y - touchArea_->contentBounds().yMin);
    }
    return true;
}

void Water::enterFrame() {
    // The step that removes the last bend still sets and redraws the columns, so they are at rest
    // before this check stops the work.
    if (updatePause || surface_.isCalm()) return;
    surface_.step();
    for (int number = 1; DisplayObject * column : line_->group().childView()) column->setY(surface_.heightAt(number++));
    line_->invalidate();
}

}  // namespace tw::lab
