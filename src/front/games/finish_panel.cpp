/*
 * Builds the end-of-run panel: a veil, then a centred group with the backing picture and two
 * buttons. On release, a button calls its method on the host scene and then the optional callback.
 */
#include "front/games/finish_panel.h"

#include "front/common/controls.h"

namespace tw::front {

FinishPanel::FinishPanel(Parent parent, App& app, GameHost& scene, Options options) : Group(parent) {
    addVeil(app, *this);
    view_ = add<Group>();
    view_->setPosition(app.screen.center());
    app.images.newImageRect(*view_, image("/scene/car/1.png"));

    const auto addButton = [&](const std::string& picture, double x, void (GameHost::*action)(), const Callback& then) {
        // The action and callback are captured by value because they are used long after the
        // constructor returns; `scene` is a reference and must outlive the buttons.
        const auto released = [&scene, action, then] {
            (scene.*action)();
            if (then) then();
        };
        ui::newButton(app, *view_,
                      {.toolkit = ui::Toolkit::Older,
                       .defaultImage = picture,
                       .onEvent = ui::pressAndRelease({}, released),
                       .position = {x, 0}});
    };
    const std::string homeImage = image("/scene/car/2.png");
    const double spread = 0.75 * app.images.sizeOf(homeImage).width;
    addButton(homeImage, -spread, &GameHost::home, options.homeCallBack);
    addButton(image("/scene/car/3.png"), spread, &GameHost::restart, options.restartCallBack);
}

}  // namespace tw::front
