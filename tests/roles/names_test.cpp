/*
 * Checks how names and numbers in skeleton files are turned into paths, placements and settings.
 * The three tests are independent; the last writes its own layout file to scratch storage and
 * reads it back through the importer.
 */
#include "roles/skeleton_paths.h"
#include "roles/slot_placement.h"
#include "roles/spine_json_importer.h"
#include "support/engine_test.h"
#include "support/scratch_files.h"

namespace tw::roles {
namespace {

TEST(SkeletonNames, ChooseTheFormAndTheFolder) {
    using enum SkeletonForm;
    // In the last row the prefix and the number are dropped, and the first underscore parts the
    // two folders: dog_big_dog_17 becomes dog/big_dog.
    const std::tuple<const char*, SkeletonForm, const char*> cases[] = {
        {"airscrew1", Custom, "airscrew1"},
        {"light/green", Resource, "light/green"},
        {"dog/course_dog", Resource, "dog/course_dog"},
        {"outline/a/b/c", Outline, "a/b/c"},
        {"thumb/a/b", Thumbnail, "a/b"},
        {"select/a/b", Select, "a/b"},
        {"outline/data/dog_big_dog_17", Document, "dog/big_dog"},
    };
    for (const auto& [name, form, folder] : cases) {
        const auto paths = SkeletonPaths::ofName(name);
        EXPECT_EQ(paths->form, form) << name;
        EXPECT_EQ(paths->roleJsonFile(), fmt::format("assets/spine/shape/{}/export/skeleton.json", folder));
    }
    // Names that are empty, climb out of the folder, are absolute, use a backslash or have too few
    // parts give no paths.
    for (const char* name : {"", "..", "attachments/../../x", "/etc/x", "a\\b", "thumb/a", "data/x", "../data/a_b_c"}) {
        EXPECT_FALSE(SkeletonPaths::ofName(name)) << name;
    }
}

TEST(SlotPlacements, SwapTheBonesScalesOnlyForAPictureThatLiesAcross) {
    const BoneWorld bone{.matrix = Transform::of({10, 20}), .rotation = 30, .scale = {2, 3}, .flipX = true};
    // A turn of -270 lies across, so the scales change places while the flip stays on x; 89.8 is
    // not close enough to a quarter turn.
    EXPECT_EQ(placementOf(bone, {.rotation = -270}).scale, (Vec2{-3, 2}));
    const SlotPlacement along = placementOf(bone, {.offset = {1, 2}, .rotation = 89.8});
    EXPECT_EQ(along.scale, (Vec2{-2, 3}));
    // Skeleton y points up and the screen's down: 20 + 2 becomes -22.
    EXPECT_EQ(along.position, (Vec2{11, -22}));
    EXPECT_DOUBLE_EQ(along.rotation, 119.8);
}

TEST(ComponentLayouts, GiveEachPieceItsImageOffsetAndSettings) {
    test::ScratchFiles disk;
    const FilePath file = test::document("bogie/export/psd.json");
    const auto load = [&](const std::string& attachment) {
        disk.files.makeFolder(file.parent()).value();
        disk.files
            .write(file, fmt::format(R"({{"skeleton": {{"config": "comp;wheel_scale=0.8;m=steel"}},
            "slots": [{{"name": "{0}", "attachment": "{1}"}}],
            "skins": {{"default": {{"{0}": {{"{1}": {{"y": 10}}}}}}}}}})",
                                     "wheel1;attach=a,b_c;link=a_b;m=wood;k=v=w", attachment))
            .value();
        return SpineJsonImporter::load(disk.files, file);
    };
    // Nothing is written yet, so this is the case of a missing file.
    EXPECT_FALSE(SpineJsonImporter::load(disk.files, file));
    EXPECT_FALSE(load("../../elsewhere"));

    const auto layout = load("wheel_l");
    const auto& piece = layout->attachments().at(0);
    EXPECT_EQ(piece.imageFile, test::document("bogie/images/wheel_l.png"));
    EXPECT_EQ(piece.offset, (Vec2{0, -10}));
    EXPECT_EQ(piece.customData.name(), "wheel1");
    using Value = CustomData::Value;
    using Names = std::vector<std::string>;
    // The value a,b_c splits at the comma and keeps its underscore, while a_b splits at the
    // underscore.
    EXPECT_EQ(piece.customData.find("attach"), Value(Names{"a", "b_c"}));
    EXPECT_EQ(piece.customData.find("link"), Value(Names{"a", "b"}));
    // Text after a second equals sign is dropped.
    EXPECT_EQ(piece.customData.find("k"), Value("v"));
    // The piece's own m=wood wins over the config's m=steel; the piece sets no wheel_scale, so the
    // config's 0.8 is used.
    EXPECT_EQ(layout->getConfigValue("material", piece.customData), Value("wood"));
    EXPECT_EQ(layout->getConfigNumber("wheel_scale", piece.customData), 0.8);
}

}  // namespace
}  // namespace tw::roles
