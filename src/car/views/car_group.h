#pragma once

#include <optional>

#include "car/document/car_document.h"
#include "car/views/part_view.h"

namespace tw::car {

/// A car as a group of `PartView`s, backmost first.
class CarGroup : public Group {
public:
    using Group::Group;

    std::vector<PartView*> parts() const { return partsOf(*this); }

    /// Of the grid that the car was built on.
    std::optional<double> gridScale;
    /// The document of a car made by `loadExt`.
    std::optional<CarDocument> data;
};

}  // namespace tw::car
