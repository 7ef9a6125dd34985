#pragma once

#include <string_view>
#include <vector>

#include "driving/build/level_view.h"

namespace tw::driving {

/// The shadows, each with its arrow, that show the child where a prop belongs. The levels name them after what they
/// show: a spring's is "prop-shadow-of-props-2".
inline constexpr std::string_view hintPrefix = "prop-shadow-of-";

/// A place that a hint shows, or a prop that the child has put down, in the level's units.
struct Spot {
    std::string_view name;  ///< of the prop
    Vec2 middle;
    Vec2 mirroring;  ///< -1 on a mirrored axis
};

/// Whether the prop fills the place: it is the same thing, turned the same way, and no further off than the levels
/// forgive a child's aim.
bool fills(const Spot& prop, const Spot& place);

/// Keeps each hint in sight while building, until its place is filled.
class PlaceHints {
public:
    explicit PlaceHints(LevelView& view);

    /// Once a frame while building.
    void update() const;

private:
    LevelView& view_;
    std::vector<Handle<DisplayObject>> hints_;
};

}  // namespace tw::driving
