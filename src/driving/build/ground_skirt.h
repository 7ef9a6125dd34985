#pragma once

#include "driving/level/build_level.h"
#include "runtime/display/group.h"
#include "runtime/display/mesh.h"

namespace tw::driving {

/// The level's world carried on beyond the level: its road and earth past both ends, and solid earth below, over the
/// rocky keel on which the level would float. The intro shows the whole level at a fraction of the screen, and with
/// this the world still fills the screen to both sides and the bottom. It is only a picture, made of the level's own
/// pictures, and it lies outside the level: the level's extent, and all that is measured from it, leaves it out, and it
/// has no body. A level without the usual pieces of ground gets no skirt where they are missing.
class GroundSkirt {
public:
    /// In `ground`, which holds `level`: the sides at the very back, the earth below just in front of the level.
    /// `reach` is how far it goes on past each end of the level's ground and below it, in the units of `ground`.
    GroundSkirt(Group& ground, const BuildLevel& level, double reach);

    /// Like the level's fixed items, so that no seam shows while they are dimmed.
    void setTint(Color tint) const;

private:
    Handle<Group> sides_;
    Handle<Mesh> below_;
};

}  // namespace tw::driving
