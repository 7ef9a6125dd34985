/*
 * Builds a posable skeleton over shared SkeletonData and turns the local poses of its bones into
 * world matrices. After a pose or flip has changed, updateWorldTransform must run before the
 * matrices and bounds reflect it. Bones, slots and the draw order hold pointers into data_, bones_
 * and slots_, so those vectors are filled in the constructor and must not grow later.
 */
#include "runtime/skeleton/skeleton.h"

#include <algorithm>

#include "runtime/base/error.h"

namespace tw::inline runtime {

namespace {

BoneWorld placeIn(const BoneWorld& parent, const BonePose& pose) {
    // A flip mirrors the bone in its parent, so it reverses the sense of the turns above it.
    const double inherited = pose.flipX == pose.flipY ? parent.rotation : -parent.rotation;
    // In a parent turned by 30, a pose of 10 flipped on one axis gives -20; flipped on both it
    // gives 40, since two mirrorings amount to a half turn and keep the sense.
    BoneWorld world{.rotation = inherited + pose.rotation,
                    .scale = {parent.scale.x * pose.scale.x, parent.scale.y * pose.scale.y},
                    .flipX = parent.flipX != pose.flipX,
                    .flipY = parent.flipY != pose.flipY};
    const Vec2 mirror{world.flipX ? -1.0 : 1.0, world.flipY ? -1.0 : 1.0};
    // Only the position goes through the parent's matrix. Rotation, scale and mirroring come from
    // the totals in world, so an unevenly scaled parent does not skew its child.
    world.matrix =
        Transform::of(parent.matrix.apply(pose.position), 0, mirror) * Transform::of({}, world.rotation, world.scale);
    return world;
}

template <typename Item>
Item* findNamed(std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [&](const Item& item) { return item.data->name == name; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), defaultSkin_(data_->findSkin("default")) {
    // All bones must be in place before the slots below take their addresses.
    for (const BoneData& bone : data_->bones) bones_.push_back({.data = &bone, .setup = bone.setup});
    for (const SlotData& slot : data_->slots) {
        slots_.push_back({.data = &slot, .bone = &bones_[slot.bone], .index = slots_.size()});
    }
    setToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name) {
    return findNamed(bones_, name);
}

Slot* Skeleton::findSlot(std::string_view name) {
    return findNamed(slots_, name);
}

void Skeleton::setDrawOrder(std::span<const size_t> slotIndices) {
    drawOrder_.clear();
    for (const size_t index : slotIndices) drawOrder_.push_back(&slots_.at(index));
}

void Skeleton::resetDrawOrder() {
    drawOrder_.clear();
    for (const Slot& slot : slots_) drawOrder_.push_back(&slot);
}

void Skeleton::setSkin(std::string_view name) {
    const Skin* skin = data_->findSkin(name);
    require(skin, "skin not found: {}", name);
    skin_ = skin;
    // Every slot returns to its setup attachment, looked up in the new skin; one that was set
    // since then is replaced.
    for (Slot& slot : slots_) setAttachment(slot, slot.data->attachment);
}

void Skeleton::setAttachment(Slot& slot, const std::string& name) {
    // The chosen skin comes first and the default skin fills its gaps; a name found in neither
    // leaves the slot without an attachment.
    slot.attachment = skin_ ? skin_->find(slot.index, name) : nullptr;
    if (!slot.attachment && defaultSkin_) slot.attachment = defaultSkin_->find(slot.index, name);
}

void Skeleton::setToSetupPose() {
    for (Bone& bone : bones_) bone.setToSetupPose();
    for (Slot& slot : slots_) {
        slot.color = slot.data->color;
        setAttachment(slot, slot.data->attachment);
    }
    resetDrawOrder();
}

void Skeleton::updateWorldTransform() {
    const BoneWorld origin = placeIn({}, {.flipX = flipX, .flipY = flipY});
    for (Bone& bone : bones_) {
        // Uses the parent's world from this same pass, so parents must stand before their children
        // in bones_.
        bone.world = placeIn(bone.data->parent ? bones_[*bone.data->parent].world : origin, bone.pose);
    }
}

std::optional<Bounds> Skeleton::bounds() const {
    std::optional<Bounds> box;
    for (const Slot& slot : slots_) {
        // Slots without an attachment add nothing, and if no vertex is found the result is empty.
        // The draw order plays no part.
        if (!slot.attachment) continue;
        for (const Vec2 vertex : slot.attachment->vertices) {
            const Bounds point = Bounds::at(slot.bone->world.matrix.apply(vertex));
            box = box ? box->united(point) : point;
        }
    }
    return box;
}

}  // namespace tw::inline runtime
