#pragma once

#include "driving/level/level_sprites.h"
#include "driving/toolbar/icon_row.h"

namespace tw::driving {

/// What the child has pulled out of the toolbar.
class PlacedProp : public TouchWrapper {
public:
    /// With the middle of its block on the parent's origin, and at the scale that the level has on the screen.
    PlacedProp(Parent parent, App& app, PropIcon& icon, double levelScale);

    const Handle<PropIcon> tiedSelectObj;
    bool firstStep = true;  ///< it has not been above the toolbar yet, and is no part of the level
    bool isFocus = false;   ///< a finger is dragging it

    /// -1 on a mirrored axis.
    Vec2 mirroring() const { return {std::copysign(1.0, xScale()), std::copysign(1.0, yScale())}; }

    // Both leave it where it is.
    void flipHorizontally() { flip({-1, 1}); }
    void flipVertically() { flip({1, -1}); }

private:
    Vec2 blockCenter() const;
    void flip(Vec2 axes);
};

}  // namespace tw::driving
