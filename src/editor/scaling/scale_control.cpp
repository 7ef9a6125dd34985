/*
 * Ties the slider to one wheel or sticker at a time. A press notes the target's pose, each change
 * of the value resizes it, and the release reports it, so that the pose from before is still at
 * hand then. Hiding the slider drops the target, after which the knob changes nothing until
 * another is set.
 */
#include "editor/scaling/scale_control.h"

#include "editor/scaling/part_scale.h"
#include "frame/settings/assets.h"

namespace tw::editor {
namespace {

constexpr Milliseconds fadeTime = 150ms;
constexpr double backingShift = 65;
constexpr double toolbarOverlap = 32;

}  // namespace

ScaleControl::ScaleControl(Parent parent, Workbench& bench, std::function<void(car::PartView&)> onResized)
    : Slider(parent, bench.app,
             {.top = image("/scene/draw/scaleButton.png"), .bottom = image("/scene/draw/scaleButtonBase.png")}),
      bench_(bench) {
    auto& backing = bench.app.images.newImageRect(*this, image("/scene/draw/sliderBase.png"));
    backing.setX(backingShift);
    backing.toBack();
    // A finger that misses the knob must not count as one on the board, which would put the slider away.
    bench.app.touchRecord.addFunctionListener(backing, TOUCH_BLOCKER);

    setPosition({bench.app.screen.R - 0.7 * width(), bench.toolbarBox.yMin - 0.55 * height() + toolbarOverlap});
    setAlpha(0);

    onPress.add([this] { notePose(); });
    onMove.add([this](double value) { resize(value); });
    onRelease.add([this, onResized = std::move(onResized)] {
        if (target_) onResized(*target_);
    });
}

void ScaleControl::setCurrentScaleTarget(car::PartView& part) {
    auto* target = dynamic_cast<car::OutlineGroup*>(&part);
    if (!target || !target->initScaleValue) return;

    if (target_) target_->setOutlineVisible(false);
    target_ = target;
    target->setOutlineVisible(true);
    // This emits onMove, so resize() runs at once and needs target_ to be set already. It also
    // brings a wheel to the middle of its level: one at its initial scale of 1 has the setting 0,
    // which becomes -0.125 and gives 0.9625.
    setSliderValue(sliderValueFor(target->xScale() - *target->initScaleValue));
    makeScaleSliderVisible(true);
}

void ScaleControl::makeScaleSliderVisible(bool visible) {
    if (!target_) return;
    // Otherwise an earlier fade could still be running against the new one.
    bench_.transMgr.cancel(*this);
    bench_.transMgr.add(*this, {.time = fadeTime, .alpha = visible ? 1 : 0});
    if (!visible) std::exchange(target_, nullptr)->setOutlineVisible(false);
}

void ScaleControl::notePose() {
    if (!target_) return;
    // The position is noted along with the scale because resizing moves a wheel.
    target_->operationMove.x = target_->x();
    target_->operationMove.y = target_->y();
    target_->operationMove.sx = target_->xScale();
    target_->operationMove.sy = target_->yScale();
}

void ScaleControl::resize(double sliderValue) {
    if (!target_) return;
    const bool isWheel = target_->blockType == car::BlockType::Wheel;
    const double setting = isWheel ? wheelSetting(settingOf(sliderValue)) : settingOf(sliderValue);
    // Needed below to keep a wheel's bottom edge in place. If an image 100 high grows from scale 1
    // to 1.2, it gains 20, half of that at the bottom, so the wheel moves up by 10.
    const double oldScale = target_->yScale();

    target_->setScale(scaleFor(*target_->initScaleValue, setting));
    target_->scaleOutline();
    // A wheel grows upward from the line that it stands on.
    if (isWheel) target_->translate({0, (oldScale - target_->yScale()) * target_->image().height() / 2});
}

}  // namespace tw::editor
