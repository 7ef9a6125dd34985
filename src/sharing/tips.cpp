/*
 * Shows a popup with a dimmed background, one line of text and a close button, and keeps it to one
 * at a time. The handle in the `OpenTip` service is the shared state: `create` fills it, `current`
 * reads it, and it counts as empty again once the popup has been removed.
 */
#include "sharing/tips.h"

#include "frame/display/backgrounds.h"
#include "frame/display/colors.h"
#include "runtime/display/text.h"
#include "sharing/protocol.h"
#include "ui/buttons/ui_button.h"

namespace tw::sharing {
namespace {

constexpr int shownCharacters = 39;
constexpr double textShareOfFrame = 0.6;

/// The run's one tip.
struct OpenTip {
    explicit OpenTip(App&) {}

    Handle<Tips> group;
};

}  // namespace

Tips& Tips::create(App& app, Group& parent, const Images& images, std::string_view text, Callback cancelCall) {
    // A reference, so that the assignment below lands in the service and not in a local copy.
    Handle<Tips>& open = app.service<OpenTip>().group;
    if (!open) open = parent.add<Tips>(app, images, text, std::move(cancelCall));
    return *open;
}

Tips* Tips::current(App& app) {
    return app.service<OpenTip>().group.get();
}

Tips::Tips(Parent parent, App& app, const Images& images, std::string_view text, Callback cancelCall)
    : Group(parent), sndMgr_(app), text_(printableStart(text, shownCharacters)) {
    Rect& dimming = addFullScreenColorBackground(app.screen, *this, Color::grey(0.2, 0.5));
    app.touchManager.registerHandler(dimming, dimming, TOUCH_BLOCKER);

    Group& selectGroup = add<Group>();
    selectGroup.setPosition(app.screen.center());
    const Size frame = app.images.newImageRect(selectGroup, images.frame).size();

    Text& line =
        selectGroup.add<Text>({.text = text_, .fontSize = app.screen.W * 0.025, .color = hexColor("#3b3b3bff")});
    // Fits the line to 0.6 of the frame, enlarging short texts too: a frame of 500 and a line of
    // 200 give a scale of 1.5. An empty text has no width to divide by.
    if (line.width() > 0) line.setScale(textShareOfFrame * frame.width / line.width());

    ImageRect& icon = app.images.newImageRect(selectGroup, images.icon);
    icon.setX(-frame.width / 2 + 1.5 * icon.width());
    // Moves the text right by half an icon, to make room for the icon on the left.
    line.setX(icon.width() / 2);

    const auto close = [this, cancelCall = std::move(cancelCall)] {
        // Removal comes first, so that `cancelCall` can open a new tip; otherwise `create` would
        // answer the one being closed.
        removeSelf();
        if (cancelCall) cancelCall();
    };
    ui::UiButton& button = ui::newButton(app, selectGroup,
                                         {.defaultImage = images.close,
                                          .overScale = 0.95,
                                          .onEvent = ui::pressAndRelease([this] { sndMgr_.tap(); }, close)});
    button.setPosition({frame.width / 2 - 0.1 * button.width(), -frame.height / 2 + 0.1 * button.height()});
}

}  // namespace tw::sharing
