#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "runtime/skeleton/skeleton.h"
#include "runtime/skeleton/skeleton_reader.h"
#include "support/paths.h"

namespace tw {
namespace {

struct Cast {
    std::vector<std::string> puppets;
    std::vector<std::string> animations;
};

const Cast casts[] = {
    {{"airscrew1", "airscrew2", "airscrew3", "cayman", "dog", "frog", "lion", "tiger", "wolf", "light/green",
      "light/red", "attachments/girl", "attachments/girl2", "attachments/kesur", "attachments/policeman",
      "attachments/zhongxinqiu", "attachments/luoxuanj"},
     {"animation"}},
    {{"guanzi", "guanzi2"}, {"animation", "dianhuo", "fire"}},
    {{"spring", "rocket", "star", "bomb"}, {"normal", "trigger"}},
};

/// The middle of the pictures that show in the setup pose.
Vec2 centreAtRest(const Skeleton& skeleton) {
    std::optional<Bounds> whole;
    for (const Slot& slot : skeleton.slots()) {
        if (!slot.attachment) continue;
        const Bounds box =
            slot.bone->world.matrix.apply(Bounds::around(slot.attachment->offset, slot.attachment->size));
        whole = whole ? whole->united(box) : box;
    }
    return whole.value().center();
}

void checkPuppet(const std::filesystem::path& folder, const std::vector<std::string>& animations) {
    std::stringstream text;
    text << std::ifstream(folder / "export/skeleton.json").rdbuf();
    const auto parsed = parseSkeleton(text.str());
    ASSERT_TRUE(parsed) << parsed.error().reason;
    const SkeletonData& data = **parsed;

    for (const std::string& name : animations) EXPECT_TRUE(data.findAnimation(name)) << name;
    for (const auto& [key, attachment] : data.skins.at(0).attachments) {
        EXPECT_TRUE(exists(folder / "images" / (attachment.name + ".png"))) << attachment.name;
    }
    EXPECT_LT(centreAtRest(Skeleton(*parsed)).length(), 0.01);
}

TEST(BakedPuppets, HaveTheirAnimationsAndPicturesAndRestOnTheirOrigin) {
    for (const Cast& cast : casts) {
        for (const std::string& puppet : cast.puppets) {
            SCOPED_TRACE(puppet);
            checkPuppet(test::buildFolder() / "assets/spine/shape" / puppet, cast.animations);
        }
    }
}

}  // namespace
}  // namespace tw
