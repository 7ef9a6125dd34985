/*
 * Parses skeleton files and hands out what is made from them. Bones keeps one parsed SkeletonData
 * per file name, which views and HeadlessSkeleton then share, while changes such as raised arms
 * stay in the single skeleton.
 */
#include "roles/bones.h"

#include <nlohmann/json.hpp>

#include "frame/app.h"
#include "runtime/io/json.h"
#include "runtime/skeleton/skeleton_reader.h"

namespace tw::roles {
namespace {

void raiseBone(Skeleton& skeleton, std::string_view name, double by) {
    Bone* bone = skeleton.findBone(name);
    require(bone, "the skeleton has no bone \"{}\"", name);
    // Starts from the file's position, not the bone's present one, so repeated calls do not add
    // up: 100 raised by 5 gives 105 each time. The shared data stays as it was.
    bone->setup.position = bone->data->setup.position + Vec2{0, by};
    bone->setToSetupPose();
}

}  // namespace

const std::shared_ptr<const SkeletonData>& Bones::skeletonData(const std::string& jsonFile) {
    if (const auto known = skeletonDataDict_.find(jsonFile); known != skeletonDataDict_.end()) return known->second;
    const auto data = parseSkeleton(app_.engine.files.read(jsonFile).value());
    if (!data) fail("{}: {}", jsonFile, data.error().reason);
    // Stored only after a successful parse. A std::map does not move its entries, so the returned
    // reference holds while more files are added.
    return skeletonDataDict_[jsonFile] = *data;
}

void Bones::preload(std::span<const std::string> jsonFiles) {
    for (const std::string& file : jsonFiles) skeletonData(file);
}

SpineObject& Bones::createBonesAnimation(Group& parent, const std::string& jsonFile, std::span<const std::string> mixed,
                                         Seconds mixTime) {
    auto& spine = parent.add<SpineObject>(skeletonData(jsonFile));
    spine.setAnimationMixed(mixed, mixTime);
    return spine;
}

void Bones::modifySkeletonData2(const Bounds& body, Skeleton& skeleton) {
    raiseBone(skeleton, "leftarm", body.xMin);
    raiseBone(skeleton, "rightarm", body.xMax);
}

void Bones::modifySkeletonData(const std::string& dir, Skeleton& skeleton) const {
    const auto offsets = readJson(app_.engine.files, FilePath(dir, Directory::Documents) / "bonesOffset");
    if (const Json* body = offsets ? memberAt(*offsets, "body") : nullptr) {
        // A missing number counts as 0 and puts that arm back where the file has it.
        modifySkeletonData2({.xMin = numberAt(*body, "xMin").value_or(0), .xMax = numberAt(*body, "xMax").value_or(0)},
                            skeleton);
    }
}

HeadlessSkeleton HeadlessSkeleton::decode(App& app, const std::string& jsonFile) {
    return HeadlessSkeleton(app.service<Bones>().skeletonData(jsonFile));
}

std::vector<HeadlessSkeleton::Image> HeadlessSkeleton::images() {
    // The placements below come from the bones' world transforms, which must match the present
    // pose.
    skeleton.updateWorldTransform();
    std::vector<Image> images;
    for (const Slot* slot : skeleton.drawOrder()) {
        const SlotAttachment* attachment = slot->attachment;
        if (!attachment || attachment->kind != SlotAttachment::Kind::Region) continue;
        // `slot` points into this skeleton, so an Image must not outlive it.
        images.push_back({SlotSettings::uniqueNameOf(slot->data->name), attachment->name, attachment->size,
                          placementOf(slot->bone->world, *attachment), slot});
    }
    return images;
}

}  // namespace tw::roles
