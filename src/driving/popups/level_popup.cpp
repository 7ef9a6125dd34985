/*
 * Gives the popups over a level their shared pictures, text and buttons, all put into the group
 * that `selectGroup` returns. Each button plays the tap sound on press and acts on release, after
 * which its way out ends in `removeAndCall`. Leaving buttons animate themselves first, while
 * closing buttons hand the same ending to `onClose`. The sound manager is held by reference, so
 * the scene must outlive the popup.
 */
#include "driving/popups/level_popup.h"

#include "frame/app.h"
#include "frame/display/colors.h"
#include "runtime/display/text.h"
#include "ui/helpers/widget_helper.h"

namespace tw::driving {

LevelPopup::LevelPopup(Parent parent, MyScene& scene)
    : Trans(parent, scene.app, transMgr_), sndMgr_(scene.sndMgr), transMgr_(scene.app) {
    // Claims taps that reach the popup, so that they count as handled here.
    tap.add([](const TapEvent&) { return true; });
}

ImageRect& LevelPopup::addImage(std::string_view picture, Vec2 position) {
    // Pictures stack in the order they are added, so callers add the background first.
    ImageRect& added = app().images.newImageRect(selectGroup(), image(picture));
    added.setPosition(position);
    return added;
}

void LevelPopup::addLevelText(double y) {
    const AppConfig& config = app().config;
    const Text::Options text{.text = fmt::format("Level {}", config.game.current_level),
                             .font = config.font,
                             .fontSize = 80,
                             .color = hexColor("#a4110266")};
    selectGroup().add<Text>(text).setY(y);
}

std::string LevelPopup::editPicture(std::string_view folder, std::string_view name) const {
    return fmt::format("{}/{}{}", folder, app().config.desktopPrefix, name);
}

ui::UiButton& LevelPopup::addLeavingButton(std::string_view picture, Callback callback, double overScale) {
    return addButton(picture, overScale,
                     [this, leave = removeAndCall(std::move(callback))](const ui::ButtonEvent& event) {
                         ui::releaseAnimate(app(), transMgr_, event.target, leave);
                     });
}

ui::UiButton& LevelPopup::addClosingButton(std::string_view picture, Callback callback) {
    return addButton(picture, ui::easyOverScale,
                     [this, leave = removeAndCall(std::move(callback))] { onClose(leave); });
}

void LevelPopup::putInRow(const std::vector<DisplayObject*>& buttons, double width, double y) {
    // Each button stands in the middle of an equal share: a width of 900 and three buttons give a
    // unit of 300 and places at -300, 0 and 300. An empty list places nothing.
    const double unit = width / static_cast<double>(buttons.size());
    for (double x = (unit - width) / 2; DisplayObject * button : buttons) {
        button->setPosition({x, y});
        x += unit;
    }
}

ui::UiButton& LevelPopup::addButton(std::string_view picture, double overScale, ui::ButtonHandler onRelease) {
    return ui::newButton(app(), selectGroup(),
                         {.toolkit = ui::Toolkit::Older,
                          .defaultImage = image(picture),
                          .overScale = overScale,
                          .onEvent = ui::pressAndRelease([this] { sndMgr_.tap(); }, std::move(onRelease))});
}

Callback LevelPopup::removeAndCall(Callback callback) {
    return [this, callback = std::move(callback)] {
        // Removal comes first, so the callback finds the popup gone. After this line only the
        // lambda's own copy of the callback is used, and no member of the popup; an empty callback
        // is skipped.
        removeSelf();
        if (callback) callback();
    };
}

}  // namespace tw::driving
