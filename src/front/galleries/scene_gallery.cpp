/*
 * Shows the saved cars as pages of cards whose look and actions depend on the current mode. The
 * names in `cars_` are the source for the cells: `renderCard` looks a cell's number up there
 * whenever the grid asks for a card. Switching mode updates the top row and refreshes the grid.
 * Deleting retires the car on storage, rereads the names, slides the later cards up and, after a
 * timer, fits the grid to the new count.
 */
#include "front/galleries/scene_gallery.h"

#include "car/storage/car_folder.h"
#include "car/storage/saved_cars.h"
#include "frame/app.h"
#include "front/common/card_grid.h"
#include "front/common/controls.h"
#include "front/common/select_bkg.h"
#include "front/galleries/car_cards.h"
#include "front/galleries/photo_shoot.h"
#include "ui/pages/pagers.h"

namespace tw::front {
namespace {

// Shared by the sliding cards and the timer that ends a deletion, so the cards have reached their
// places when the grid is adjusted.
constexpr Milliseconds slideTime = 200ms;
constexpr std::string_view cameraPicture = "ui2-camera";
constexpr std::string_view binPicture = "ui2-delete";

std::string lookOf(std::string_view picture, int face = 1) {
    return image(fmt::format("/scene/gallery/{}-{}.png", picture, face));
}

}  // namespace

void SceneGallery::onCreate() {
    app.scenes.setGameBackScene(SceneHelper::Which::Current);
    sounds_.init();
    sndMgr.startCommonBg();
    const auto& backdrop = view().add<SelectBkg>(app);
    backdrop.setRoadLineVisible(true);

    // The names come before the grid, since their number sizes it, and the renderer is attached
    // before `showCards` asks for cards.
    readCars();
    mode_ = Mode::Normal;
    scrollView_ = addCarCardGrid(*this, static_cast<int>(cars_.size()));
    scrollView_->setLazyLoading(true);
    scrollView_->attachCellRender([this](const auto& cell, auto&) -> auto& { return renderCard(cell); });
    ui::addPageText(app, view(), *scrollView_).setPosition(backdrop.getNumberPagePosition());
    showCards(*scrollView_, info.pageNo);

    addTopRow();
    endLoadingAfter(*this, 200ms);
}

void SceneGallery::onHide(ScenePhase phase) {
    // Releases what `onCreate` set up with `init`, in the first phase of hiding and not again in a
    // later one.
    if (phase == ScenePhase::Will) sounds_.destroy();
}

void SceneGallery::readCars() {
    // Deleting a car calls this again, so the old names go first. Pointers into `cars_` do not
    // survive it.
    cars_.clear();
    for (car::SavedEntry& entry : car::SavedCars(app.engine.files).entries()) cars_.push_back(std::move(entry.name));
    std::ranges::reverse(cars_);
}

void SceneGallery::addTopRow() {
    showCapture_ = addModeSwitch(cameraPicture, Mode::Capture);
    showDelete_ = addModeSwitch(binPicture, Mode::Delete);
    // `showSwitches` uses both handles, so both switches must exist by now. It also sets the
    // height that the back button takes over in the next step.
    showSwitches();
    addBackButton(*this, SceneInfo::home()).setY(showDelete_->y());
}

ui::SwitchButton& SceneGallery::addModeSwitch(std::string_view picture, Mode mode) {
    const auto face = [&](int number, Mode next) {
        return ui::ButtonOptions{.defaultImage = lookOf(picture, number),
                                 .overScale = 0.95,
                                 .normalTouchBounds = true,
                                 .onEvent = tapThen(sndMgr, [this, next] { setMode(next); })};
    };
    // The first face enters the mode and the second returns to `Normal`, so one switch turns its
    // mode on and off.
    return ui::newSwitchButton(app, view(), {.faces = {face(1, mode), face(2, Mode::Normal)}, .swicthMode = true});
}

void SceneGallery::setMode(Mode mode) {
    mode_ = mode;
    showSwitches();
    // The cards differ between modes, so they have to be rendered anew.
    scrollView_->refresh();
}

void SceneGallery::showSwitches() {
    // A switch whose mode is not on returns to its first face. This matters when the mode was
    // changed by something other than that switch.
    if (mode_ != Mode::Capture) showCapture_->switchBack();
    if (mode_ != Mode::Delete) showDelete_->switchBack();
    // On a mobile device `Normal` shows both switches, `Delete` just the bin and `Capture` just
    // the camera. Elsewhere the camera stays hidden.
    showCapture_->setVisible(app.pf.isMobile() && mode_ != Mode::Delete);
    showDelete_->setVisible(mode_ != Mode::Capture);

    const Size size = app.images.sizeOf(lookOf(cameraPicture));
    const Vec2 corner{app.screen.R - 0.7 * size.width, app.screen.T + 0.7 * size.height};
    showDelete_->setPosition(corner);
    // In `Capture` the bin is hidden and the camera takes its corner. With a picture 100 wide, the
    // camera moves from 200 to 70 inside the right edge.
    showCapture_->setPosition(mode_ == Mode::Capture ? corner : Vec2{app.screen.R - 2 * size.width, corner.y});
}

DisplayObject& SceneGallery::renderCard(const ui::PagerSlideViewCell& cell) {
    const int number = cell.getId();
    // Cells count from 1 and blank ones fill the last page. With 7 cars on pages of 6, cell 7
    // shows `cars_[6]` and cells 8 to 12 get null.
    const std::string* name = number <= std::ssize(cars_) ? &cars_[number - 1] : nullptr;
    Group& card = mode_ == Mode::Normal ? addNormalCard(name) : addCardWithCornerButton(number, name);
    card.setPosition(cell.position());
    return card;
}

Group& SceneGallery::addNormalCard(const std::string* name) {
    if (!name) return addCardButton(*this, scrollView_->layout(), carCardImage, {});

    // The name is copied, as the pointer leads into `cars_`. The page is read on release, so it is
    // the one being shown at that moment.
    const auto offer = [this, name = *name](const ui::ButtonEvent& event) {
        offerSavedCar(*this, event.target, name, scrollView_->getCurrentPageNo());
    };
    ui::UiButton& card = addCardButton(*this, scrollView_->layout(), carCardImage, offer);
    addPicture(card.defaultGroup(), *name);
    addMovieButton(*this, card, car::CarFolder::saved(*name).record(), 0.3).setAlpha(0.7);
    return card;
}

Group& SceneGallery::addCardWithCornerButton(int number, const std::string* name) {
    // The card is a plain group here, so the corner button is the part of it that acts.
    Group& card = scrollView_->layout().add<Group>();
    const Size half = app.images.newImageRect(card, carCardImage).size() * 0.5;
    if (!name) return card;

    addPicture(card, *name);
    const bool deletes = mode_ == Mode::Delete;
    // Number and name are copied for the same reason as in `addNormalCard`.
    const auto act = [this, deletes, number, name = *name] { deletes ? deleteCard(number, name) : takePhoto(name); };
    // The press has no tap sound, because taking a photo and deleting a car play sounds of their
    // own.
    ui::newButton(app, card,
                  {.defaultImage = lookOf(deletes ? binPicture : cameraPicture),
                   .overScale = 0.98,
                   .type = ui::ButtonType::RUDUButton,
                   .normalTouchBounds = true,
                   .onEvent = ui::pressAndRelease({}, act),
                   .position = {half.width, -half.height}})
        .setVisible(deletes || !app.pf.isMacOS());
    return card;
}

void SceneGallery::addPicture(Group& card, const std::string& name) {
    // Without a usable thumbnail the card keeps its base picture and still works.
    if (ImageRect* picture = addThumbnail(app, card, car::CarFolder::saved(name).thumb())) fitToCarCard(app, *picture);
}

void SceneGallery::takePhoto(const std::string& name) {
    // The shutter sounds before the car is loaded, and so also when the loading fails.
    sounds_.camera();
    if (const Status started = PhotoShoot::start(*this, car::CarFolder::saved(name).document()); !started) {
        app.log.error("the car {} cannot be photographed: {}", name, started.error().reason);
    }
}

void SceneGallery::deleteCard(int number, const std::string& name) {
    // One deletion at a time: until the timer fires, `cars_` is already one shorter while the
    // cells keep their old numbers.
    if (deleting_.isActive()) return;
    // Storage comes first. If it fails, the names, the cards and the scrolling are left as they
    // were.
    if (const Status retired = car::SavedCars(app.engine.files).retire(name); !retired) {
        app.log.error("the car {} cannot be deleted: {}", name, retired.error().reason);
        return app.data.showStorageAlert();
    }
    sounds_.deleteCar();
    readCars();
    // The pages stay locked while cards slide; `finishDeleting` unlocks them.
    scrollView_->setScrollAble(false);
    closeGapAt(number);
    deleting_ = timerMgr.setTimeout(slideTime, [this] { finishDeleting(); });
}

void SceneGallery::closeGapAt(int number) {
    ui::PagerSlideView& grid = *scrollView_;
    // The cell count caps this. For a page number of 1 and 6 cells a page it is 12, or 9 if the
    // grid has 9 cells.
    const int last =
        std::min<int>((grid.getCellPageNo(number) + 1) * grid.getCellsPerPage(), std::ssize(grid.getCells()));
    // Each card moves to the place of the cell before it. Deleting card 2 with `last` at 6 sends
    // cards 3 to 6 to the places of cells 2 to 5.
    for (int later = number + 1; later <= last; ++later) {
        const auto card = grid.getCellById(later)->getDisplayObject();
        const Vec2 place = grid.getCellById(later - 1)->position();
        // The grid loads lazily, so a cell may have no card to move.
        if (card) transMgr.add(*card, {.time = slideTime, .x = place.x, .y = place.y});
    }
    grid.getCellById(number)->clearDisplayObject();
}

void SceneGallery::finishDeleting() {
    // With no car left the scene is left for home. Otherwise the grid takes the new count, which
    // `readCars` settled when the deletion began, before it is unlocked and turned to its page.
    if (cars_.empty()) return app.scenes.gotoScene(SceneInfo::home(), SceneTransition::back());
    scrollView_->adjustCellNum(static_cast<int>(cars_.size()));
    scrollView_->setScrollAble(true);
    scrollView_->swithToPage(scrollView_->getCurrentPageNo(), slideTime);
}

}  // namespace tw::front
