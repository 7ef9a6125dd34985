/*
 * Loads exported skeletons and checks that their animations visibly move them, that their pictures
 * exist and that they rest centred on their origin. `checkPuppet` parses one figure and takes it
 * through these checks; `moves` poses it at several moments and compares the snapshots that `look`
 * returns. The table of casts says which animations each figure must have and which one, if any,
 * must keep it still.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "runtime/skeleton/skeleton.h"
#include "runtime/skeleton/skeleton_reader.h"
#include "support/paths.h"

namespace tw {
namespace {

struct Cast {
    // Every puppet of a cast must have all of its animations.
    std::vector<std::string> puppets;
    std::vector<std::string> animations;
    std::string resting;  ///< the animation that holds the figure still, if any
};

const Cast casts[] = {
    {{"airscrew1", "airscrew2", "airscrew3", "cayman", "dog", "frog", "lion", "tiger", "wolf", "light/green",
      "light/red", "attachments/girl", "attachments/girl2", "attachments/kesur", "attachments/policeman",
      "attachments/zhongxinqiu", "attachments/luoxuanj"},
     {"animation"}},
    {{"guanzi", "guanzi2"}, {"animation", "dianhuo", "fire"}, "animation"},
    {{"spring", "rocket", "star", "bomb"}, {"normal", "trigger"}},
};

/// The middle of the pictures that show in the setup pose.
Vec2 centreAtRest(const Skeleton& skeleton) {
    // Starts empty, so that the first box is taken as it is and the origin is not drawn into the
    // union. A figure that shows no picture makes `value()` below throw.
    std::optional<Bounds> whole;
    for (const Slot& slot : skeleton.slots()) {
        if (!slot.attachment) continue;
        const Bounds box =
            slot.bone->world.matrix.apply(Bounds::around(slot.attachment->offset, slot.attachment->size));
        whole = whole ? whole->united(box) : box;
    }
    return whole.value().center();
}

/// What the figure shows: each slot's picture, its corners and its opacity.
std::vector<double> look(const Skeleton& skeleton) {
    std::vector<double> seen;
    for (const Slot& slot : skeleton.slots()) {
        if (!slot.attachment) continue;
        const Bounds box =
            slot.bone->world.matrix.apply(Bounds::around(slot.attachment->offset, slot.attachment->size));
        seen.insert(seen.end(), {double(slot.index), box.xMin, box.yMin, box.xMax, box.yMax, slot.color.a});
    }
    return seen;
}

/// Whether the figure looks different at some moment of the animation than at its start.
bool moves(const std::shared_ptr<const SkeletonData>& data, const SkeletonAnimation& animation) {
    Skeleton skeleton(data);
    const auto lookAt = [&](Seconds time) {
        // Each moment starts afresh from the setup pose, so nothing is left over from the moment
        // before. The world transforms must be updated after the timelines, because `look` reads
        // the bones' world matrices.
        skeleton.setToSetupPose();
        for (const Timeline& timeline : animation.timelines) timeline.apply(skeleton, time, 1);
        skeleton.updateWorldTransform();
        return look(skeleton);
    };
    const auto start = lookAt(Seconds(0));
    constexpr int steps = 12;
    // Moments along the way are needed because a looping animation may end just as it began.
    for (int step = 1; step <= steps; ++step) {
        const auto now = lookAt(animation.duration * step / steps);
        // A different length means that a slot gained or lost its picture. It also keeps the index
        // below within both lists.
        if (now.size() != start.size()) return true;
        for (size_t at = 0; at < now.size(); ++at) {
            if (std::abs(now[at] - start[at]) > 0.5) return true;
        }
    }
    return false;
}

void checkPuppet(const std::filesystem::path& folder, const Cast& cast) {
    std::stringstream text;
    text << std::ifstream(folder / "export/skeleton.json").rdbuf();
    const auto parsed = parseSkeleton(text.str());
    // A failed `ASSERT` leaves only this function, so the remaining puppets are still checked.
    ASSERT_TRUE(parsed) << parsed.error().reason;
    const SkeletonData& data = **parsed;

    for (const std::string& name : cast.animations) {
        const SkeletonAnimation* animation = data.findAnimation(name);
        ASSERT_TRUE(animation) << name;
        EXPECT_GT(animation->duration.count(), 0) << name;
        // One comparison covers both demands: the resting animation must not move the figure, and
        // the others must.
        EXPECT_EQ(moves(*parsed, *animation), name != cast.resting) << name;
    }
    // The picture's file is named after the attachment itself, which need not match the key it is
    // listed under.
    for (const auto& [key, attachment] : data.skins.at(0).attachments) {
        EXPECT_TRUE(exists(folder / "images" / (attachment.name + ".png"))) << attachment.name;
    }
    EXPECT_LT(centreAtRest(Skeleton(*parsed)).length(), 0.01);
}

TEST(BakedPuppets, MoveInTheirAnimationsHaveTheirPicturesAndRestOnTheirOrigin) {
    for (const Cast& cast : casts) {
        for (const std::string& puppet : cast.puppets) {
            // Adds the puppet's name to failures reported from within `checkPuppet`, whose own
            // messages do not give it.
            SCOPED_TRACE(puppet);
            checkPuppet(test::buildFolder() / "assets/spine/shape" / puppet, cast);
        }
    }
}

}  // namespace
}  // namespace tw
