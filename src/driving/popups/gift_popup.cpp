/*
 * Builds a gift box and gives its contents away in the same step. `addGift` takes the first locked
 * part in the catalogue, unlocks it and returns its picture, which the constructor then fits
 * between the frame and the ribbon. The rays behind it start turning only when the popup has
 * finished opening.
 */
#include "driving/popups/gift_popup.h"

#include "car/parts/config.h"
#include "driving/popups/picture_mask.h"
#include "frame/display/zoom.h"

namespace tw::driving {

namespace {

constexpr std::string_view framePicture = "/scene/common/ui3-kuang.png";
constexpr Size giftMargin{150, 200};
constexpr double raysTurn = 2;  ///< degrees a frame

}  // namespace

GiftPopup::GiftPopup(Parent parent, MyScene& scene, const Options& options) : LevelPopup(parent, scene) {
    const Size frame = addImage(framePicture).size();
    Group& window = selectGroup().add<Group>();
    rays_ = app().images.newImageRect(window, image("/scene/common/ui3-light-1.png"));
    // The mask sits on a group around the rays, so they can turn while the window's shape stays
    // still.
    window.setMask(maskFor(app(), image(framePicture)));

    DisplayObject* gift = addGift();
    ImageRect& ribbon = addImage("/scene/common/ui3-dai.png");
    ribbon.setY(frame.height / 2 - 0.65 * ribbon.height());
    addClosingButton("/scene/common/ui3-sure-1.png", options.cancelCall).setY(ribbon.y() - 0.2 * ribbon.height());

    if (!gift) return;
    // A frame of 600 by 700 leaves the gift 450 by 500.
    zoomObject(*gift, {frame.width - giftMargin.width, frame.height - giftMargin.height}, ScaleType::Clamp);
    gift->setY(-ribbon.height() / 2);
}

DisplayObject* GiftPopup::addGift() {
    car::Config& catalogue = app().service<car::Config>();
    const auto& entries = catalogue.lockData.entries();
    const auto locked = std::ranges::find_if(entries, [](const auto& entry) { return entry.second; });
    if (locked == entries.end()) return nullptr;

    const std::string name = locked->first;
    // Comes before the check for a picture, so a part without one is unlocked too, though the box
    // looks empty.
    catalogue.lockData.unlock(name);
    if (!catalogue.isRegistered(name)) return nullptr;
    return &app().images.newImageRect(selectGroup(), car::Config::getBlockPath(name));
}

void GiftPopup::onPopupComplete() {
    // Two degrees a frame make a full turn in 180 frames.
    turning_ = app().engine.enterFrame.add(*this, [this] { rays_->rotate(raysTurn); });
}

}  // namespace tw::driving
