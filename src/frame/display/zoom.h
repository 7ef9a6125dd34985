#pragma once

#include "runtime/display/display_object.h"

namespace tw::inline frame {

enum class ScaleType {
    LetterBox,      ///< fits inside the box
    ZoomEven,       ///< covers the box
    ZoomStretch,    ///< takes the box's shape
    Clamp,          ///< fits inside the box, but never grows
    ClampToWidth,   ///< the same, whatever the height
    ClampToHeight,  ///< the same, whatever the width
};

struct ScaleValue {
    Vec2 factor{1, 1};
    bool success = false;  ///< false when `Clamp` has nothing to do, or the object has no size
};

/// The factors that bring the object's size on the screen to the box.
ScaleValue getObjectScaleValue(const DisplayObject& object, Size box, ScaleType type = ScaleType::LetterBox);

inline void zoomObject(DisplayObject& object, Size box, ScaleType type = ScaleType::LetterBox) {
    object.scaleBy(getObjectScaleValue(object, box, type).factor);
}

}  // namespace tw::inline frame
