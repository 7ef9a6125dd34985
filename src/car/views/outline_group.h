#pragma once

#include <optional>
#include <string>

#include "car/views/part_view.h"

namespace tw::inline frame {
class App;
}

namespace tw::car {

/// A wheel or sticker in the editor: its picture, over a coloured outline that marks it as the one being resized.
class OutlineGroup : public PartView {
public:
    static constexpr double outlineWidth = 8;

    /// The outline shows at first. Throws for a part that has no picture.
    OutlineGroup(Parent parent, App& app, const std::string& name);

    const std::string& imagePath() const { return imagePath_; }
    Shape& selectedOutline() const { return *selectedOutline_; }

    /// To be called after a change of scale: keeps the outline `outlineWidth` larger on the screen.
    void scaleOutline();
    void setOutlineVisible(bool visible);

    /// The scale for which the middle of the scale slider stands.
    std::optional<double> initScaleValue;

private:
    std::string imagePath_;
    Shape* selectedOutline_;
};

}  // namespace tw::car
