/*
 * Shows the cards of the online gallery and runs the transfer that a tap on one begins. The base
 * class ties a picture to the card's button, and a tap counts only once that picture is there; it
 * then goes to the `onChosen` of the concrete card. Server cards get their picture and build steps
 * by request, the other two read the picture from the saved car's folder. Transfers run through
 * the popup, and replies may come after the card or the popup has gone, so callbacks are bound to
 * the life of what they touch.
 */
#include "front/online/online_cards.h"

#include "car/storage/car_folder.h"
#include "frame/display/colors.h"
#include "frame/display/world.h"
#include "frame/display/zoom.h"
#include "front/common/card_grid.h"
#include "front/galleries/car_cards.h"
#include "runtime/display/text.h"
#include "ui/components/rudu_button.h"

namespace tw::front {
namespace {

/// The room round a thumbnail, both sides together.
constexpr Size thumbMargin{120, 140};
constexpr double movieButtonInset = 0.25;
// The panel lands in the tab at a twentieth of its full size.
constexpr double scaleInTab = 0.05;

Callback closing(ActionPopup& popup) {
    // Choosing a tab removes open popups, so a late reply may find this one gone; then the
    // callback does nothing.
    return popup.whileAlive([&popup] { popup.close(); });
}

}  // namespace

// The handler runs on a tap, after construction, so the virtual call reaches the derived class.
// The test for the picture also protects `confirm`, which reads the picture's scale.
OnlineCard::OnlineCard(Parent parent, const Gallery& gallery)
    : Group(parent), gallery(gallery), button(addCardButton(gallery.scene, *this, image(onlineCardImage), [this] {
          if (tiedThumb_) onChosen();
      })) {}

ImageRect* OnlineCard::showThumb(const FilePath& file) {
    thumbFile_ = file;
    tiedThumb_ = addThumbnail(gallery.scene.app, button.defaultGroup(), file);
    if (tiedThumb_) {
        const Size card = button.defaultImage().size();
        // A card of 400 by 340 leaves a box of 280 by 200 for the picture.
        zoomObject(*tiedThumb_, {card.width - thumbMargin.width, card.height - thumbMargin.height}, ScaleType::Clamp);
        button.defaultGroup().insert(1, *tiedThumb_);  // under whatever came before it
    }
    return tiedThumb_.get();
}

void OnlineCard::addMark() {
    ImageRect& mark =
        gallery.scene.app.images.newImageRect(button.defaultGroup(), image("/scene/webview/ui7-dian-1.png"));
    const Bounds card = button.defaultImage().localBounds();
    mark.setPosition({card.xMax - mark.width(), card.yMin + mark.height()});
}

// Call this only while the picture is shown. The actions given by the cards hold a bare `this`, so
// they may run only after the handle has shown that the card still exists.
void OnlineCard::confirm(std::string_view actionImage, std::function<void(ActionPopup&)> action) {
    gallery.scene.view().add<ActionPopup>(
        gallery.scene, gallery.client,
        ActionPopup::Options{.card = Bounds::around(localToContent(), button.defaultImage().size()),
                             .thumbFile = thumbFile_,
                             .thumbScale = tiedThumb_->xScale(),
                             .actionImage = image(actionImage),
                             .action = [card = Handle(*this), action](ActionPopup& popup) {
                                 // A second finger may have paged the card away.
                                 card ? action(popup) : popup.close();
                             }});
}

void OnlineCard::offer(const std::string& carName) {
    offerSavedCar(gallery.scene, *this, carName, 1);
}

ServerCard::ServerCard(Parent parent, const Gallery& gallery, std::string baseUrl, sharing::SharedItem item)
    : OnlineCard(parent, gallery), baseUrl_(std::move(baseUrl)), item_(std::move(item)) {
    fetchThumb();
    // The document is asked for only when the record is missing, so at most one of them gives the
    // card its movie button.
    fetchSteps(sharing::sharedFiles::record, [this] { fetchSteps(sharing::sharedFiles::document); });
    if (item_.dn > 0) addDownloadCounter();
    if (gallery.client.savedCars().findDownload(item_.id)) addMark();
}

void ServerCard::fetchThumb() {
    const auto onThumb = [this](const sharing::CachedFile& cached) {
        ImageRect* thumb = showThumb(cached.file);
        if (thumb) gallery.scene.transMgr.add(*thumb, {.time = 500ms, .alpha = 0}, TransFunc::From);
    };
    // The cards share one client, so each names its own button as the place for loading before it
    // makes a request.
    gallery.client.setLoadingParams(button);
    gallery.client.requestThumb(baseUrl_, item_.tb, whileAlive(onThumb));
}

void ServerCard::fetchSteps(std::string_view fileName, Callback otherwise) {
    const auto onSteps = [this](const sharing::CachedFile& cached) {
        addMovieButton(gallery.scene, button, cached.file, movieButtonInset);
    };
    // An empty callback is left empty, so that the client is not given a wrapper round nothing.
    if (otherwise) otherwise = whileAlive(std::move(otherwise));
    gallery.client.setLoadingParams(button);
    gallery.client.requestThumb(baseUrl_, item_.pathOf(fileName), whileAlive(onSteps), otherwise, sharing::noTip);
}

void ServerCard::addDownloadCounter() {
    App& app = gallery.scene.app;
    Group& counter = button.defaultGroup().add<Group>();
    ImageRect& icon = app.images.newImageRect(counter, image("/scene/webview/ui7-icon-6-1.png"));
    // Icon and number stand on either side of the origin: an icon 50 wide is centred at -30 and
    // ends at -5, a number 40 wide is centred at 28 and begins at 8. The pair is centred
    // afterwards, as its width depends on the digits.
    icon.setX(-0.6 * icon.width());
    Text& number = counter.add<Text>(
        {.text = std::to_string(item_.dn), .fontSize = 0.0183 * app.screen.W, .color = hexColor("#c8c6c7ff")});
    number.setX(0.7 * number.width());
    centeringDisplayGroup(counter);
    // A counter 40 high is centred 28 above the card's lower edge, which leaves 8 free below it.
    counter.setY(button.defaultImage().height() / 2 - 0.7 * counter.height());
}

void ServerCard::onChosen() {
    // Looked up at every tap, not just at construction, so a car downloaded since then is opened
    // instead of fetched again.
    if (const auto entry = gallery.client.savedCars().findDownload(item_.id)) return offer(entry->name);
    confirm("/scene/webview/ui7-icon-3-3.png", [this](ActionPopup& popup) { download(popup); });
}

void ServerCard::download(ActionPopup& popup) {
    // The popup is guarded by `whileAlive` below, the card by its own handle, since either can go
    // first. The tab's position is copied because the card that holds it may be gone by then.
    const auto onDownloaded = [card = Handle(*this), &popup, tab = gallery.downloadedTab](const auto&...) {
        if (card) card->addMark();
        popup.closeTo({tab, scaleInTab});
    };
    // Success sends the panel into the tab of downloaded cars; failure sends it back onto the
    // card.
    gallery.client.requestJson(baseUrl_, item_, popup.whileAlive(onDownloaded), closing(popup));
}

DownloadedCard::DownloadedCard(Parent parent, const Gallery& gallery, std::string carName)
    : OnlineCard(parent, gallery), carName_(std::move(carName)) {
    showThumb(car::CarFolder::saved(carName_).thumb());
}

UploadCard::UploadCard(Parent parent, const Gallery& gallery, std::string carName)
    : OnlineCard(parent, gallery), carName_(std::move(carName)) {
    showThumb(car::CarFolder::saved(carName_).thumb());
    // A card is made anew when the child pages back to it.
    const auto isThisUploaded = [this](const car::SavedEntry& entry) {
        return entry.name == carName_ && entry.uploaded;
    };
    if (std::ranges::any_of(gallery.client.savedCars().entries(), isThisUploaded)) showUploaded();
}

void UploadCard::onChosen() {
    confirm("/scene/webview/ui7-icon-5-3.png", [this](ActionPopup& popup) { upload(popup); });
}

void UploadCard::upload(ActionPopup& popup) {
    // Only the closing depends on the popup: a card that still exists is marked even if the popup
    // has gone.
    const auto onUploaded = [card = Handle(*this), close = closing(popup)](const HttpResponse&) {
        if (card) card->showUploaded();
        close();
    };
    gallery.client.upload(carName_, {}, onUploaded, closing(popup));
}

void UploadCard::showUploaded() {
    addMark();
    // The constructor and a finished upload both come through here, so a card with the tick has
    // its button component disabled either way.
    ui::Component::disable<ui::RUDUButton>(button);
}

}  // namespace tw::front
