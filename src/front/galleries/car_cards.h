#pragma once

#include <string>

#include "frame/scenes/my_scene.h"
#include "ui/buttons/ui_button.h"

// What the cards of the two galleries have in common.

namespace tw::front {

/// A car's picture at its pixel size in design units, on the card's origin. Null when the file is missing or damaged.
ImageRect* addThumbnail(App& app, Group& card, const FilePath& file);

/// A small button on a card's top-left corner that replays a "record.json" or "data.json". Its centre lies `inset`
/// times its unscaled size inside the corner.
ui::UiButton& addMovieButton(MyScene& scene, ui::UiButton& card, FilePath steps, double inset);

/// Grows the entry popup out of the card of a saved car. The editor and the level select get `pageNo` to come back to.
void offerSavedCar(MyScene& scene, const DisplayObject& card, const std::string& carName, int pageNo);

}  // namespace tw::front
