#pragma once

#include <optional>
#include <string>

#include "car/views/car_group.h"

namespace tw::inline frame {
class App;
}

namespace tw::car {

/// A hidden copy of a car that poses for the two pictures of its folder.
class Portrait : public Group {
public:
    /// The transparent border of a picture, both sides together, in content units.
    static constexpr double pngStrokeWidth = 40;

    Portrait(Parent parent, App& app, const CarDocument& document);

    /// Of the car as its document places it, in content units.
    Size carSize() const { return car_.size(); }
    void setZoom(double zoom);
    /// Takes off what moves on a running car: the wheels go, and the equipment hides but keeps its room.
    void showBodyOnly();

    /// The pixels that the car takes in a picture, without the border.
    Size getSavedWH() const;
    /// The picture, as the bytes of a PNG file.
    Result<std::string> shoot() const;

private:
    App& app_;
    CarGroup& car_;
};

}  // namespace tw::car
