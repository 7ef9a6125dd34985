#include "driving/toolbar/tool_kit.h"

#include "driving/build/build_sound_manager.h"
#include "frame/app.h"
#include "ui/buttons/widget.h"

namespace tw::driving {

namespace {

constexpr double buttonY = -28;
constexpr double selectedAlpha = 0.5;
constexpr Milliseconds fadeInTime = 300ms;

}  // namespace

ToolKit::ToolKit(Parent parent, App& app, BuildSoundManager& sndMgr, IconRow& row)
    : Group(parent), sndMgr_(sndMgr), row_(row), transMgr_(app) {
    const double spacing = app.images.newImageRect(*this, image("/scene/build/ui-kuang3.png")).width() / 3;
    addButton(app, "/scene/build/ui-icon-15.png", -spacing, [this] { tiedObj_->flipVertically(); });
    addButton(app, "/scene/build/ui-icon-13.png", 0, [this] { tiedObj_->flipHorizontally(); });
    addButton(app, "/scene/build/ui-icon-14.png", spacing, [this] { deleteTarget(); });
    tap.add([](const TapEvent&) { return true; });
    setVisible(false);
}

void ToolKit::addButton(App& app, std::string_view picture, double x, Callback onRelease) {
    // Another finger may have ended the selection since the press.
    const auto release = [this, onRelease = std::move(onRelease)] {
        if (tiedObj_) onRelease();
    };
    ui::newEasyButton(app, *this,
                      {.normalImage = image(picture), .onPress = [this] { sndMgr_.tap(); }, .onRelease = release})
        .setPosition({x, buttonY});
}

void ToolKit::setTarget(PlacedProp* target) {
    if (tiedObj_) tiedObj_->setAlpha(1);
    if (!target && tiedObj_ && (tiedObj_->firstStep || tiedObj_->isFocus)) deleteTarget();

    tiedObj_ = target;
    transMgr_.cancelAll();
    setVisibility(true);
    if (!target) return;
    target->setAlpha(selectedAlpha);
    follow();
    setAlpha(0);
    transMgr_.add(*this, {.time = fadeInTime, .alpha = 1});
}

void ToolKit::deleteTarget() {
    if (!tiedObj_) return;
    sndMgr_.blockVanish();
    row_.showIcon(*tiedObj_->tiedSelectObj);
    tiedObj_->removeSelf();
    setVisible(false);
}

void ToolKit::follow() {
    if (!tiedObj_) return;
    const Bounds block = tiedObj_->tiedBlock().contentBounds();
    setPosition({block.center().x, block.yMin - height() / 2});
}

}  // namespace tw::driving
