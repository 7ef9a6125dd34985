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
    : Group(parent), sndMgr_(sndMgr), row_(row), screen_(app.screen.bounds()), bubble_(*this, app), transMgr_(app) {
    const double spacing = bubble_.size().width / 3;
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
    // Its x is the middle of the block on the screen wherever the whole kit fits there; over a narrow prop by a side
    // of the screen half of it would be off, so there it stops at the side, and its pointer moves over to the prop.
    // Above the block it may reach past the top for as long as the level takes to scroll down and make room for it.
    const Bounds block = tiedObj_->tiedBlock().contentBounds();
    const Bounds own = localBounds();  // its parent has the screen's units
    const double least = screen_.xMin - own.xMin;
    const double most = screen_.xMax - own.xMax;
    const double x = least <= most ? std::clamp(block.center().x, least, most) : (least + most) / 2;
    setPosition({x, block.yMin - height() / 2});
    bubble_.pointAt(block.center().x - x);
}

}  // namespace tw::driving
