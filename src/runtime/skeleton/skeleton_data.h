#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/base/color.h"
#include "runtime/base/geometry.h"
#include "runtime/skeleton/timeline.h"

// Unlike everything else in the runtime, skeletons have y pointing up and angles running anticlockwise.

namespace tw::inline runtime {

/// Where a bone stands in its parent.
struct BonePose {
    Vec2 position;
    double rotation = 0;  ///< degrees
    Vec2 scale{1, 1};
    bool flipX = false;
    bool flipY = false;
};

struct BoneData {
    std::string name;
    std::optional<size_t> parent;  ///< always an earlier bone
    double length = 0;
    BonePose setup;
};

enum class SlotBlend { Normal, Additive, Multiply, Screen };

struct SlotData {
    std::string name;
    size_t bone = 0;
    Color color;
    std::string attachment;  ///< shown in the setup pose; empty for none
    SlotBlend blend = SlotBlend::Normal;
};

/// Something that a slot can carry, in the coordinates of the slot's bone.
struct SlotAttachment {
    /// A mesh is recognised so that a file with one still loads; it has a name and nothing more.
    enum class Kind { Region, BoundingBox, Mesh };

    std::string name;
    Kind kind = Kind::Region;
    Vec2 offset;
    double rotation = 0;
    Vec2 scale{1, 1};
    Size size;
    std::vector<Vec2> vertices;  ///< of a bounding box
};

struct Skin {
    std::string name;
    std::map<std::pair<size_t, std::string>, SlotAttachment> attachments;  ///< by slot and attachment name

    const SlotAttachment* find(size_t slot, const std::string& attachmentName) const;
};

struct AnimationEvent {
    Seconds time{};
    std::string name;
    int intValue = 0;
};

struct SkeletonAnimation {
    std::string name;
    Seconds duration{};
    std::vector<Timeline> timelines;
    std::vector<AnimationEvent> events;  ///< in order of time

    bool drives(Channel channel) const;
};

/// The content of one skeleton file, shared by every skeleton made from it.
struct SkeletonData {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  ///< back to front
    std::vector<Skin> skins;
    std::vector<SkeletonAnimation> animations;

    const Skin* findSkin(std::string_view name) const;
    const SkeletonAnimation* findAnimation(std::string_view name) const;
};

}  // namespace tw::inline runtime
