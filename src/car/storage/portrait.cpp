/*
 * Loads a second car from a document into a hidden group, so that it can be zoomed, stripped and
 * captured without touching the car being built.
 */
#include "car/storage/portrait.h"

#include "car/grids/cell_sizes.h"
#include "car/views/simple_car.h"
#include "frame/app.h"
#include "runtime/render/png_codec.h"

namespace tw::car {

Portrait::Portrait(Parent parent, App& app, const CarDocument& document)
    : Group(parent), app_(app), car_(loadSimpleCar(app, *this, document)) {
    setVisible(false);
}

void Portrait::setZoom(double zoom) {
    car_.setScale(zoom);
}

void Portrait::showBodyOnly() {
    for (PartView* part : car_.parts()) {
        if (getBlockType(part->name) == BlockType::Wheel) part->removeSelf();
    }
    for (PartView* equipment : findOutEquips(car_)) equipment->setVisible(false);
}

Size Portrait::getSavedWH() const {
    // Follows the current zoom and the parts still there, so it has to be asked in the same state
    // as shoot.
    return rounded(car_.contentBounds().size() * app_.screen.RATIO);
}

Result<std::string> Portrait::shoot() const {
    // Half the border goes on each side: bounds 200 wide are captured 240 wide.
    const auto picture = app_.engine.graphics.capture(car_, {.area = car_.contentBounds().grown(pngStrokeWidth / 2)});
    return picture ? encodePng(*picture) : picture.error();
}

}  // namespace tw::car
