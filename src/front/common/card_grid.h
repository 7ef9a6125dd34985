#pragma once

#include "frame/scenes/my_scene.h"
#include "frame/scenes/scene_params.h"
#include "ui/buttons/ui_button.h"
#include "ui/pages/pager_slide_view.h"

// Pages of cards over the safe area, as the course select, the level select and the gallery have them.

namespace tw::front {

/// The card that shows a course or a saved car.
inline const std::string carCardImage = image("/scene/gallery/gallery_base.png");

struct CardGridOptions {
    int rows = 1;
    int columns = 1;
    int cardCount = 0;
    Size card;
    double top = 0;  ///< the room left above the cards
    double bottom = 0;
};

/// An empty grid in the scene's view, which plays the page-flip sound. Give it its renderers, then `showCards`.
ui::PagerSlideView& addCardGrid(MyScene& scene, const CardGridOptions& options);
/// The same for car cards: two rows of two, or of three on a wide screen. Blank cards fill the last page.
ui::PagerSlideView& addCarCardGrid(MyScene& scene, int cardCount);
/// Renders the grid at that page, or at the nearest that it has.
void showCards(ui::PagerSlideView& grid, PageNo pageNo);
/// Dashes along the backdrop's road at `position`, one a page. Tapping one turns the grid to its page.
void addRoadDots(MyScene& scene, ui::PagerSlideView& grid, Vec2 position);

/// A card that gives its finger up to the grid when it is dragged. Without a handler it takes no touches.
/// The tap sound comes with the release, as a press may still turn into a drag.
ui::UiButton& addCardButton(MyScene& scene, Group& parent, const std::string& cardImage, ui::ButtonHandler onRelease);

/// Shrinks a picture, if need be, to lie inside the frame of a car card.
void fitToCarCard(const App& app, DisplayObject& picture);

}  // namespace tw::front
