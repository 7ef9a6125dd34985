/*
 * Grows a panel out of a card, waits for one of two buttons and shrinks the panel away again. The
 * constructor builds the layers from back to front, veil, panel and cover, and then starts the
 * opening, during which the buttons are dead. The close button goes straight to the closing
 * animation. The action button hands control to the caller's action, which must end in `close` or
 * `closeTo`; the popup removes itself when that animation completes.
 */
#include "front/online/action_popup.h"

#include "frame/display/backgrounds.h"
#include "front/common/controls.h"
#include "front/galleries/car_cards.h"

namespace tw::front {
namespace {

constexpr double thumbEnlargement = 1.5;
constexpr Milliseconds openingTime = 250ms;

}  // namespace

ActionPopup::ActionPopup(Parent parent, MyScene& scene, sharing::NetworkModule& client, Options options)
    : Group(parent), scene_(scene), client_(client), action_(std::move(options.action)) {
    App& app = scene.app;
    dim_ = addVeil(app, *this);
    // The veil fades in from alpha 0 and must catch touches from the start, before they reach the
    // cards below.
    dim_->setHitTestable(true);

    panel_ = add<Group>();
    const Bounds frame = app.images.newImageRect(*panel_, image("/scene/webview/ui5-kuang.png")).localBounds();
    // Without a picture the panel opens with its frame and buttons alone.
    if (ImageRect* thumb = addThumbnail(app, *panel_, options.thumbFile)) {
        thumb->setScale(thumbEnlargement * options.thumbScale);
    }
    addButtons(frame, options.actionImage);

    // Added after the panel so that it lies over it. It stays clear until `act` darkens it.
    cover_ = addFullScreenColorBackground(app.screen, *this, Color::grey(0.2, 0.5));
    cover_->setAlpha(0);

    const Bounds& card = options.card;
    // The smaller ratio keeps the whole panel within the card: a frame of 600 by 500 on a card of
    // 300 by 200 gets min(0.5, 0.4) = 0.4 and starts at 240 by 200.
    card_ = {card.center(), std::min(card.width() / frame.width(), card.height() / frame.height())};
    open();
}

void ActionPopup::addButtons(const Bounds& frame, const std::string& actionImage) {
    const auto addButton = [this](const std::string& picture, double overScale, Callback onRelease) -> ui::UiButton& {
        return ui::newButton(scene_.app, *panel_,
                             {.defaultImage = picture,
                              .overScale = overScale,
                              .type = ui::ButtonType::RUDUButton,
                              .onEvent = tapThen(scene_.sndMgr, std::move(onRelease))});
    };
    button_ = addButton(actionImage, 0.98, [this] { act(); });
    // The button straddles the frame's lower edge: one 100 high has its centre 35 above the edge
    // and hangs 15 below it.
    button_->setY(frame.yMax - 0.35 * button_->height());

    closeButton_ = addButton(image("/scene/common/ui7-icon-x.png"), 0.95, [this] {
        withdrawButtons();
        close();
    });
    closeButton_->setPosition({frame.xMax - 0.06 * closeButton_->width(), frame.yMin + 0.06 * closeButton_->height()});
}

void ActionPopup::open() {
    // A tap during the growth would start the action or the closing while the opening still moves
    // the panel.
    setButtonsEnabled(false);
    panel_->setPosition(card_.position);
    panel_->setScale(card_.scale);
    const Vec2 center = scene_.app.screen.center();
    const auto onOpen = [this] { setButtonsEnabled(true); };
    scene_.transMgr.add(*panel_, {.time = openingTime, .x = center.x, .y = center.y, .scale = 1, .onComplete = onOpen});
    // `From` runs from alpha 0 to the alpha that the veil has now, so its normal strength need not
    // be known here.
    scene_.transMgr.add(*dim_, {.time = openingTime, .alpha = 0}, TransFunc::From);
}

void ActionPopup::setButtonsEnabled(bool enabled) {
    for (const auto& button : {button_, closeButton_}) setStopReceiveTouchEvent(*button, !enabled);
}

// Nothing shows the buttons again, so this is called only on the way to the action or to the
// closing.
void ActionPopup::withdrawButtons() {
    setButtonsEnabled(false);
    for (const auto& button : {button_, closeButton_}) button->setVisible(false);
}

void ActionPopup::act() {
    // Withdrawing the buttons first is what keeps the action from being called twice.
    withdrawButtons();
    scene_.transMgr.add(*cover_, {.time = 100ms, .alpha = 1});
    // The loading sign of the transfer belongs in the panel, so this has to precede the action
    // that makes the request.
    client_.setLoadingParams(*panel_);
    action_(*this);
}

void ActionPopup::closeTo(Target target) {
    TransitionManager& transMgr = scene_.transMgr;
    transMgr.add(
        *panel_,
        {.time = 420ms, .x = target.position.x, .y = target.position.y, .scale = target.scale, .onComplete = [this] {
             removeSelf();
         }});
    // The fade runs from 200 ms to 400 ms, so the panel is already invisible when the movement
    // ends at 420 ms and the popup is removed.
    transMgr.add(*panel_, {.time = 200ms, .delay = 200ms, .alpha = 0, .easing = Easing::InCirc});
    for (const auto& shade : {dim_, cover_}) transMgr.add(*shade, {.time = 400ms, .alpha = 0});
}

}  // namespace tw::front
