#pragma once

#include "car/views/car_group.h"
#include "runtime/io/files.h"

namespace tw::inline frame {
class App;
}

// Cars of plain pictures, as their documents place them: for portraits and for the physics car. Each is made in front
// of `parent`'s children. A part without a picture shows as a rectangle named `errorPartName`, and a wheel component
// as its pieces. To edit a car, see document/data_loader.h.
namespace tw::car {

enum class WheelDetail { Thumb, Full };

CarGroup& loadSimpleCar(App& app, Group& parent, const CarDocument& document, WheelDetail wheels = WheelDetail::Thumb);
/// Fails, and makes nothing, for a document that cannot be read.
Result<Handle<CarGroup>> loadSimpleCar(App& app, Group& parent, const FilePath& file,
                                       WheelDetail wheels = WheelDetail::Thumb);

/// The car of a level run: shrunk to the levels' size, centred on the screen, with its document in `data`.
CarGroup& loadExt(App& app, Group& parent, CarDocument document);
Result<Handle<CarGroup>> loadExt(App& app, Group& parent, const FilePath& file);

/// Puts each wheel component's pieces in its place, in a car that was loaded for the editor and is to be driven.
void takeComponentsApart(App& app, CarGroup& car);

/// The same parts with the bricks sized for cells of `cell`, by default those of the document's grid scale.
CarGroup& loadTileRover(App& app, Group& parent, const CarDocument& document, std::optional<Size> cell = {});

}  // namespace tw::car
