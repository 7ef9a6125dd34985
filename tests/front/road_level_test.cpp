/*
 * Writes small level documents and checks how a road is assembled from them: a start, one or two
 * middle stretches and an end, laid one after another. Each document lists one object before its
 * road and one after, which shows how the pieces are split between behind, grounds and front.
 * Counts of objects and bodies show that a road that is dropped, or that fails to load, leaves
 * nothing.
 */
#include "front/games/road_level.h"

#include "front/games/random_picks.h"
#include "zonecraft/level_test.h"
#include "zonecraft/nodes/batch.h"

namespace tw::test {
namespace {

using namespace testing;
using tw::front::randomSomeUnique;
using tw::front::RoadLevel;
namespace zc_tag = tw::front::zc_tag;

TEST(RandomPicks, NeverRepeatAndGiveWhatThereIs) {
    Random random(7);
    EXPECT_THAT(randomSomeUnique(random, 1, 4, 4), UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_THAT(randomSomeUnique(random, 1, 2, 9), UnorderedElementsAre(1, 2));
    EXPECT_THAT(randomSomeUnique(random, 1, 0, 4), IsEmpty());

    std::vector except{3, 3, 99};
    // 3 is ruled out, and neither its repeat nor the 99 outside the range matters. The picks are
    // appended to except, so a later draw with the same list avoids them too.
    EXPECT_THAT(randomSomeUnique(random, 1, 4, 4, &except), UnorderedElementsAre(1, 2, 4));
    EXPECT_THAT(except, UnorderedElementsAre(3, 3, 99, 1, 2, 4));
}

/// Every document ends 3000 from its own start, and has a tree behind its road and a tagged mark in front.
class RoadLevelTest : public LevelTest {
protected:
    RoadLevelTest() {
        for (const std::string file : {"toys.pfcs", "toys.png"}) {
            copy("levels/sprites/" + file, "assets/levels/road/sprites/" + file);
        }
        writeStretch("start", zc_tag::car);
        writeStretch("end", zc_tag::goal);
        // Only 1 to 20 are written, so level 29 has no document, while level 30 still loads by
        // drawing from these.
        for (int number = 1; number <= 20; ++number) writeStretch(std::to_string(number), zc_tag::balloon);
    }

    void copy(const std::string& from, const std::string& to) { writeDocument(to, engine.files.read(from).value()); }

    void writeStretch(const std::string& name, int markTag, bool nestRoad = false) {
        const Json road = groupEntry("ZCBatch", "road", {spriteEntry("slab", {2980, 900})});
        // Order decides the side: the entry before the road goes behind, the one after it in
        // front.
        writeLevel(
            {spriteEntry("tree", {100, 100}), nestRoad ? groupEntry("ZCLayer", "inner", {road}) : road,
             spriteEntry("mark", {500, 100}, fmt::format(R"({{"TextureProperties": {{"Tag": {}}}}})", markTag))});
        // The same test document is written each time, so it has to be copied away before the next
        // stretch replaces it.
        copy("levels/test.pzcs", fmt::format("assets/levels/road/level{}.pzcs", name));
    }

    static std::vector<std::string> documentsOf(const RoadLevel& road) {
        std::vector<std::string> names;
        for (const auto& stretch : road.loaders) names.push_back(stretch.loader->levelName);
        return names;
    }
};

TEST_F(RoadLevelTest, LaysItsDocumentsEndToEndAndLeavesNothing) {
    const size_t objects = stage.objectCount();
    auto road = RoadLevel::loadLevel(app, stage, 7);

    EXPECT_THAT(documentsOf(*road), ElementsAre("levelstart.pzcs", "level7.pzcs", "levelend.pzcs"));
    EXPECT_EQ(road->carPosMark->x(), 500);
    EXPECT_EQ(road->carPosMarkIndex, 3);
    // Each document starts 2980 after the one before: marks at 500 come to lie at 500, 3480 and
    // 6460, and the boundary is 3 * 2980 = 8940.
    EXPECT_EQ(road->endPosMark->x(), 5960 + 500);
    EXPECT_EQ(road->boundary.xMax, 8940);
    // All three documents hold a "mark", so the loader is passed to get the middle one.
    ZCSprite* middleMark = road->spriteWithUniqueName("mark", road->loaders[1].loader.get());
    ASSERT_TRUE(middleMark);
    EXPECT_EQ(middleMark->x(), 2980 + 500);
    EXPECT_THAT(liveObjects(road->canExplodeBalloons), ElementsAre(middleMark));
    EXPECT_THAT(road->behind->childrenOf<ZCSprite>(), AllOf(SizeIs(3), Each(Field(&ZCNode::zcUniqueName, "tree"))));
    EXPECT_THAT(road->grounds->childrenOf<ZCBatch>(), SizeIs(3));
    EXPECT_EQ(middleMark->parent(), road->front.get());
    // Three documents with a tree, a slab and a mark each.
    EXPECT_EQ(engine.physics.bodyCount(), 9u);

    road.reset();
    EXPECT_EQ(stage.objectCount(), objects);
    EXPECT_EQ(engine.physics.bodyCount(), 0u);
}

TEST_F(RoadLevelTest, DrawsTwoStretchesFromLevelThirtyOn) {
    const auto names = documentsOf(*RoadLevel::loadLevel(app, stage, 30));
    ASSERT_THAT(names, ElementsAre("levelstart.pzcs", _, _, "levelend.pzcs"));
    EXPECT_NE(names[1], names[2]);
}

TEST_F(RoadLevelTest, PutsADocumentWhoseRoadIsNestedInFront) {
    writeStretch("1", zc_tag::balloon, true);
    const auto road = RoadLevel::loadLevel(app, stage, 1);
    EXPECT_EQ(road->behind->numChildren(), 2u);
    // Start and end give one mark each, and the nested document gives its tree, layer and mark: 2
    // + 3 = 5. Its tree is therefore not among the two left behind.
    EXPECT_EQ(road->front->numChildren(), 5u);
}

TEST_F(RoadLevelTest, LeavesNothingWhenADocumentIsMissing) {
    const size_t objects = stage.objectCount();
    EXPECT_THROW(RoadLevel::loadLevel(app, stage, 29), Error);
    EXPECT_EQ(stage.objectCount(), objects);
}

TEST_F(RoadLevelTest, LaysOutABrickLayoutWithoutPhysics) {
    for (const std::string file : {"toys.pfcs", "toys.png"}) {
        copy("levels/sprites/" + file, "assets/levels/bricks/sprites/" + file);
    }
    writeLevel({spriteEntry("brick", {10, 20})});
    copy("levels/test.pzcs", "assets/levels/bricks/layout3.pzcs");
    auto& holder = stage.add<Group>();
    const auto layout = tw::front::loadBricksLayout(app, holder, 3);
    EXPECT_EQ(layout->layer->parent(), &holder);
    EXPECT_THAT(layout->spriteWithUniqueName("brick")->position(), IsAt(10, 20));
    EXPECT_EQ(engine.physics.bodyCount(), 0u);
    EXPECT_THROW(tw::front::loadBricksLayout(app, holder, 4), Error);
}

}  // namespace
}  // namespace tw::test
