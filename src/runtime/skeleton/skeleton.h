#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/skeleton/skeleton_data.h"

namespace tw::inline runtime {

/// Where a bone stands in the skeleton. Rotations add up and scales multiply axis by axis, so nothing ever shears and
/// a picture can follow any bone with a position, an angle and two scales.
struct BoneWorld {
    Transform matrix;     ///< from the bone's coordinates to the skeleton's, flips included
    double rotation = 0;  ///< degrees, before the flips
    Vec2 scale{1, 1};     ///< before the flips
    bool flipX = false;
    bool flipY = false;

    Vec2 position() const { return {matrix.tx, matrix.ty}; }
};

struct Bone {
    const BoneData* data = nullptr;
    BonePose setup;  ///< this skeleton's own copy; animations play around it
    BonePose pose;
    BoneWorld world;  ///< as of the last `updateWorldTransform`

    void setToSetupPose() { pose = setup; }
};

struct Slot {
    const SlotData* data = nullptr;
    const Bone* bone = nullptr;
    size_t index = 0;  ///< in the skeleton's slots
    Color color;
    const SlotAttachment* attachment = nullptr;
};

/// One posable figure, made in its setup pose. Its bones and slots keep their addresses for as long as it lives.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(Skeleton&&) = default;
    Skeleton& operator=(Skeleton&&) = default;

    const SkeletonData& data() const { return *data_; }

    std::span<Bone> bones() { return bones_; }
    std::span<const Bone> bones() const { return bones_; }
    std::span<Slot> slots() { return slots_; }
    std::span<const Slot> slots() const { return slots_; }
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);

    /// Back to front.
    std::span<const Slot* const> drawOrder() const { return drawOrder_; }
    void setDrawOrder(std::span<const size_t> slotIndices);
    void resetDrawOrder();

    /// Dresses every slot anew. What the skin lacks comes from the skin "default".
    void setSkin(std::string_view name);
    /// A name that neither skin has empties the slot.
    void setAttachment(Slot& slot, const std::string& name);

    void setToSetupPose();
    void updateWorldTransform();

    /// The box around every bounding-box attachment now carried; absent when there is none.
    std::optional<Bounds> bounds() const;

    Color color;
    bool flipX = false;
    bool flipY = false;

private:
    std::shared_ptr<const SkeletonData> data_;
    const Skin* defaultSkin_;
    const Skin* skin_ = nullptr;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<const Slot*> drawOrder_;
};

}  // namespace tw::inline runtime
