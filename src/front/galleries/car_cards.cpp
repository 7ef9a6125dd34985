/*
 * Supplies the pieces that gallery cards are put together from: the thumbnail, the replay button
 * and the popup for a saved car. The replay button opens an `OperationPreview` over the scene,
 * while the popup's two answers change scene behind the loading overlay.
 */
#include "front/galleries/car_cards.h"

#include "car/courses/course.h"
#include "car/storage/car_folder.h"
#include "frame/app.h"
#include "front/common/controls.h"
#include "front/galleries/entry_select.h"
#include "front/galleries/operation_preview.h"
#include "runtime/display/image_rect.h"

namespace tw::front {

ImageRect* addThumbnail(App& app, Group& card, const FilePath& file) {
    const auto texture = app.engine.graphics.loadTexture(file);
    if (!texture) return nullptr;
    auto& picture = card.add<ImageRect>(*texture);
    picture.setScale(app.screen.IPAD_PRO);
    return &picture;
}

ui::UiButton& addMovieButton(MyScene& scene, ui::UiButton& card, FilePath steps, double inset) {
    // The closure owns its path, because it runs long after this call has returned.
    const auto replay = [&scene, steps = std::move(steps)] { OperationPreview::show(scene, steps); };
    ui::UiButton& button = ui::newButton(scene.app, card.defaultGroup(),
                                         {.defaultImage = image("/scene/common/movie.png"),
                                          .overScale = 0.95,
                                          .type = ui::ButtonType::RUDUButton,
                                          .onEvent = tapThen(scene.sndMgr, replay)});
    const Size half = card.defaultImage().size() * 0.5;
    // Positions count from the card's middle. With an inset of 0.3, a button 60 wide on a card 300
    // wide gets x = 18 - 150 = -132. The size is read before the button is halved below.
    button.setPosition({inset * button.width() - half.width, inset * button.height() - half.height});
    button.setScale(0.5);
    return button;
}

void offerSavedCar(MyScene& scene, const DisplayObject& card, const std::string& carName, int pageNo) {
    const auto folder = car::CarFolder::saved(carName);
    // Wraps a destination in a callback. Both destinations, with their page number, are settled
    // when the popup opens, not when an answer is chosen.
    const auto opening = [&scene](SceneDescriptor destination) -> Callback {
        return [&scene, destination] { openBehindLoading(scene, destination); };
    };
    EntrySelect::create(
        scene, scene.view(),
        {.editCall = opening(SceneInfo::draw(pageNo, std::string(car::Course::FREE), folder.document().name, 1)),
         .raceCall = opening(SceneInfo::level_select(pageNo, folder.path.name))})
        .popup({.from = card.localToContent(), .scale = ui::Trans::tinyScale});
}

}  // namespace tw::front
