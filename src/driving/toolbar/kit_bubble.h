#pragma once

#include "frame/app.h"
#include "runtime/display/mesh.h"

namespace tw::driving {

/// The tool kit's frame: a bubble whose pointer, in the middle of its lower edge, can point at a spot beside the
/// middle. It slides along the straight part of the edge, and leans for what is left, so that the bubble itself may
/// stay where it is. Centred on the origin of its parent.
class KitBubble {
public:
    KitBubble(Group& parent, App& app);

    Size size() const { return size_; }
    /// Points at a spot this far right of the bubble's middle, in its parent's units, or as near it as the bubble's own
    /// width allows.
    void pointAt(double offset);

private:
    Size size_;
    ImageRect& whole_;  ///< shown while the pointer is in the middle
    Mesh& mesh_;
};

}  // namespace tw::driving
