#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "roles/slot_placement.h"
#include "roles/spine_object.h"

namespace tw::inline frame {
class App;
}

namespace tw::roles {

/// Makes skeletons from their files, and parses each file once a run: `app.service<Bones>()`.
class Bones {
public:
    explicit Bones(App& app) : app_(app) {}

    /// Here and below, a file that cannot be read throws.
    const std::shared_ptr<const SkeletonData>& skeletonData(const std::string& jsonFile);
    void preload(std::span<const std::string> jsonFiles);

    /// In its setup pose, and without images until its first update. The listed animations mix with each other.
    SpineObject& createBonesAnimation(Group& parent, const std::string& jsonFile,
                                      std::span<const std::string> mixed = {}, Seconds mixTime = defaultMix);

    /// Moves the two arms up from where the file has them: the left by `body.xMin`, the right by `body.xMax`.
    static void modifySkeletonData2(const Bounds& body, Skeleton& skeleton);
    /// The same by the "body" of the stored value "bonesOffset" in that folder, if there is one.
    void modifySkeletonData(const std::string& dir, Skeleton& skeleton) const;

private:
    App& app_;
    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletonDataDict_;
};

/// A skeleton that is posed but never shown, for working out where its pictures would be.
class HeadlessSkeleton {
public:
    struct Image {
        std::string name;  ///< the slot's unique name
        std::string imageName;
        Size size;
        SlotPlacement placement;
        const Slot* slot;
    };

    static HeadlessSkeleton decode(App& app, const std::string& jsonFile);

    Skeleton skeleton;
    SlotSettings setting;
    AnimationState state;

    /// Of the present pose, back to front.
    std::vector<Image> images();

private:
    explicit HeadlessSkeleton(const std::shared_ptr<const SkeletonData>& data)
        : skeleton(data), setting(skeleton.slots()), state(data) {}
};

}  // namespace tw::roles
