#pragma once

#include "runtime/skeleton/skeleton.h"

namespace tw::roles {

/// Where a slot's picture goes, in display terms: y down, degrees clockwise.
struct SlotPlacement {
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;
};

/// A skeleton's point as the display sees it.
inline Vec2 toDisplay(Vec2 point) {
    return {point.x, -point.y};
}

/// -1 on each axis on which the bone is flipped, else 1.
inline Vec2 flipsOf(const BoneWorld& bone) {
    return {bone.flipX ? -1.0 : 1.0, bone.flipY ? -1.0 : 1.0};
}

inline SlotPlacement placementOf(const BoneWorld& bone, const SlotAttachment& attachment) {
    const Vec2 flips = flipsOf(bone);
    const bool liesAcross = std::abs(std::fmod(std::abs(attachment.rotation), 180) - 90) < 0.1;
    const Vec2 stretch = liesAcross ? Vec2{bone.scale.y, bone.scale.x} : bone.scale;
    return {.position = toDisplay(bone.matrix.apply(attachment.offset)),
            .scale = {attachment.scale.x * flips.x * stretch.x, attachment.scale.y * flips.y * stretch.y},
            .rotation = -(bone.rotation + attachment.rotation) * flips.x * flips.y};
}

}  // namespace tw::roles
