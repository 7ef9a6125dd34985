#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "car/parts/brick_shape.h"
#include "car/parts/lock_table.h"
#include "car/parts/part_name.h"
#include "car/views/part_view.h"
#include "runtime/base/result.h"

namespace tw::inline runtime {
class ImageRect;
}

namespace tw::car {

/// The part catalogue: the editor's sizes, and the pictures and views of parts. Get it by `app.service<Config>()`.
/// What needs nothing but a part's name is in part_name.h.
class Config {
public:
    enum class Detail { Full, Thumb };

    static constexpr double bgW = 1000;
    static constexpr double bgH = 750;
    static constexpr int subGridNumber = 2;  ///< half cells to a drawn cell, each way
    static constexpr double subGridScale = 1.0 / subGridNumber;
    static constexpr double courseInterval = 30;  ///< between the icons of a course's part list
    static constexpr std::string_view layoutPath = "blocks";
    static constexpr std::string_view wheel = "tire";
    static constexpr bool isFreeOffset = false;

    explicit Config(App& app);

    const double realBlockW, realBlockH;
    const double gridW, gridH;  ///< one cell before any grid scale
    /// Whether a course hands out every part to be dragged beside the finger.
    const bool isCourseOffset;
    /// A dragged part that is smaller than this keeps the difference away from the finger.
    const double offsetWidth, offsetHeight;
    const std::string bgImgPath;
    LockTable lockData;

    /// The editor's working cell, 63 x 47 at the grid scale of the settings.
    Size halfCell() const;
    /// By default for the grid scale of the settings.
    double getBlockScale(std::optional<double> gridScale = {}) const;
    /// The base scale of wheels and stickers in the editor.
    double getWheelOrPasterScale() const;

    /// The key of the part's picture in the image table. Open it as a file only if `isRegistered(name)`.
    static std::string getBlockPath(std::string_view name);
    bool isRegistered(std::string_view name) const;
    /// Fails, without touching the disk, for a name that the image table lacks.
    Result<PartPicture> picture(std::string_view name, Detail detail) const;

    // Each makes a view in front of `parent`'s children, and throws for a part that has no picture.

    /// At the picture's registered size, centred on the parent's origin.
    PartView& createBlock(Group& parent, std::string_view name) const;
    PartView& createBlockThumb(Group& parent, std::string_view name) const;
    /// Sized for a grid. Its position is its bottom-left corner, and starts so that it is centred on the origin.
    PartView& createMeshBlock(Group& parent, std::string_view name, Size halfCell) const;
    PartView& createMeshBlockThumb(Group& parent, std::string_view name, Size halfCell) const;
    /// The dashed outline that a course shows in the part's place.
    ImageRect& createBlockOutline(Group& parent, std::string_view name) const;

    /// The size that `createMeshBlock` would give.
    Size getBlockWH(std::string_view name, Size halfCell) const;

    /// The icon of a course's part list. Null when it cannot be made.
    PartView* createBlockIcon2(Group& parent, std::string_view name) const;
    /// The sheet of "blocks.pfcs" that holds the part's icon.
    static std::string iconSheetName(std::string_view name);

private:
    std::optional<Size> registeredSize(std::string_view name) const;
    PartView& createBrick(Group& parent, std::string_view name, Size halfCell, Detail detail) const;

    App& app_;
};

}  // namespace tw::car
