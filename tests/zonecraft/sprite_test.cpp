/*
 * Builds sprites from dictionary entries and sheet documents, then checks their look, their shared
 * sheets and the physics bodies made from their fixtures. A sprite gets its body in a second step,
 * createPhysicObjectForSprite, which may put it on a wrapper instead of the sprite. The last test
 * runs the same path over the game's own baked sheets rather than small made-up entries.
 */
#include "zonecraft/bodies/sprite_body.h"
#include "zonecraft/level_test.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using SpriteTest = LevelTest;

// The roof has two outlines, the second one empty, and the ball is a circle. The empty outline
// matters: it takes a number of its own, which is why the ball is element 3 in the test of the
// fixtures.
constexpr std::string_view twoFixtures = R"({"PhysicProperties": {"FC_ComplexShapes": [
    {"Name": "roof", "Density": 1, "Mask": 65535, "Fixture": [["{0, 0}", "{10, 0}", "{0, 10}"], []]},
    {"Name": "ball", "Tag": 9, "Mask": 65534, "IsCircle": true, "ZCWidth": 40}]}})";

// The carrier must already have a sprite body, as the pointer is not checked. A missing fixture or
// a circle in first place throws from at or std::get and fails the test.
std::vector<Vec2> firstOutline(const DisplayObject& carrier) {
    return std::get<PolygonShape>(spriteBodyOf(carrier)->zcFixtures.at(0).fixtureShape.at(0).geometry).points;
}

TEST_F(SpriteTest, TakesItsLookAndClassFromItsEntry) {
    const ZCSprite& sprite = *make(spriteEntry("toy", {7, 8}, R"({"FCSpriteName": "green",
        "TextureProperties": {"Scale": "{0.5, 2}", "FlipX": true, "Color": "{{1, 0.5}, {0, 0}}", "Tag": 3},
        "CustomClassInfo": {"ClassName": "RotateClass", "ClassRepresentation": {"onLoad": "rotate", "onRoleCollied": "x"}}})"));
    EXPECT_EQ(sprite.label(), "green");
    EXPECT_EQ(sprite.contentBounds(), Bounds::around({7, 8}, {20, 40}));
    // FlipX turns the horizontal scale of 0.5 into -0.5.
    EXPECT_EQ(sprite.scale(), (Vec2{-0.5, 2}));
    // The colour is written as a rectangle string. Its fourth number is 0, yet the sprite comes
    // out opaque.
    EXPECT_EQ(sprite.fillColor(), (Color{1, 0.5, 0, 1}));
    EXPECT_EQ(sprite.zcTag, 3);
    // The handler onRoleCollied from the entry does not get through.
    EXPECT_THAT(sprite.zcUserCustomInfo->properties, ElementsAre(testing::Pair("onLoad", "rotate")));
    // Making the sprite makes no body, even in a world that is ready for one.
    EXPECT_EQ(bodyOf(sprite), nullptr);
    EXPECT_FALSE(zc_customClassInstanceWithName("rotateclass"));
}

TEST_F(SpriteTest, SharesASheetUntilTheTexturesAreCleared) {
    const auto cut = [&](const char* name) {
        return createSpriteFromFCDocument(levels, stage, {name, "toys", "toys.pfcs"});
    };
    const ZCSprite& first = *cut("red");
    const ZCSprite& second = *cut("blue");
    EXPECT_EQ(first.sheet(), second.sheet());
    EXPECT_EQ(second.zcUniqueName, "UntitledSprite_1");
    EXPECT_EQ(second.fcSceneName, "toys.pfcs");
    levels.shared.clearTextures();
    // The first sprite still reports its old sheet after the clearing, and a new sprite gets a
    // different one.
    EXPECT_NE(cut("red")->sheet(), first.sheet());
}

TEST_F(SpriteTest, BrokenEntriesGiveNoSpriteOrNoBody) {
    // Taken before the failures, so that the check below shows that no half-made sprite stays on
    // the stage, not even after the exception.
    const size_t objects = stage.objectCount();
    for (const char* fault :
         {R"({"TextureProperties": null})", R"({"FCSpriteName": "pink"})", R"({"FCSheetName": "x"})",
          R"({"FCSceneName": "x.pfcs"})", R"({"SheetImage": "x.png"})"}) {
        EXPECT_EQ(make(spriteEntry("toy", {}, fault)), nullptr) << fault;
    }
    EXPECT_EQ(createSpriteFromFCDocument(levels, stage, {"pink", "toys", "toys.pfcs"}), nullptr);
    // This frame name is an error, unlike the unknown name pink, which merely gives no sprite.
    EXPECT_THROW(make(spriteEntry("toy", {}, R"({"FCSpriteName": "kuai-0"})")), Error);
    EXPECT_EQ(stage.objectCount(), objects);

    // These faults spare the sprite, which is made and used through its pointer. They only keep it
    // from getting a body.
    for (const char* fault : {R"({"PhysicProperties": null})", R"({"PhysicProperties": {"Type": 3}})",
                              R"({"PhysicProperties": {"FC_ComplexShapes": null}})"}) {
        make(spriteEntry("toy", {}, fault))->createPhysicObjectForSprite();
    }
    EXPECT_EQ(engine.physics.bodyCount(), 0);
}

TEST_F(SpriteTest, FixturesFollowTheScaleAndKeepTheirNumbers) {
    ZCSprite& sprite = *make(spriteEntry("toy", {}, twoFixtures));
    sprite.setScale(2);
    sprite.createPhysicObjectForSprite();
    // At scale 2 the y axis is turned over: {10, 0} becomes (20, 0) and {0, 10} becomes (0, -20).
    // Mirroring one axis reverses the winding, so the points come in reverse order to make up for
    // it.
    EXPECT_THAT(firstOutline(sprite), ElementsAre(IsAt(0, -20), IsAt(20, 0), IsAt(0, 0)));

    sprite.transformScaleX(-2);
    // Now both axes are mirrored, which keeps the winding, so the points stand in the order of the
    // entry. The outline follows the new scale without another call to create the body, and the
    // old body does not linger beside the new one.
    EXPECT_THAT(firstOutline(sprite), ElementsAre(IsAt(0, 0), IsAt(-20, 0), IsAt(0, -20)));
    EXPECT_EQ(engine.physics.bodyCount(), 1);

    const SpriteBody& body = *spriteBodyOf(sprite);
    EXPECT_EQ(body.zcFixtures[0].fixtureShape[0].density, 0.2197265625);
    // A mask of 65535 comes out as 1, whereas 65534 on the ball passes unchanged.
    EXPECT_EQ(body.zcFixtures[0].fixtureShape[0].filter.maskBits, 1);
    EXPECT_EQ(body.zcFixtures[1].fixtureShape[0].filter.maskBits, 65534);
    // The ball is 40 wide, so its radius of 20 doubles to 40 and the ray from the right meets it
    // at x = 40. The mirrored roof lies at x from -20 to 0, behind that point.
    const RayHit hit = engine.physics.rayCast({100, 0}, {0, 0}).at(0);
    EXPECT_THAT(hit.point, IsNear(40, 0, 0.01));
    EXPECT_EQ(hit.element, 3);
    EXPECT_EQ(body.fixtureOfElement(3)->zcFixtureName, "ball");
}

TEST_F(SpriteTest, AWrapperCarriesTheBodyOfARoadBlockWhereItIsDrawn) {
    auto& block = stage.add<TouchArea>(Size{100, 40});
    block.setAnchor({0, 1});
    auto& wrapper = stage.add<Group>();
    // The block hangs by its lower left corner, so its middle is at (50, -20). Only the signs of
    // the wrapper's scale reach the offset: at {0.5, -0.5} the 50 stays whole and -20 becomes 20.
    const std::pair<Vec2, Vec2> offsets[] = {{{1, 1}, {50, -20}}, {{-1, 1}, {-50, -20}}, {{0.5, -0.5}, {50, 20}}};
    for (const auto& [scale, offset] : offsets) {
        wrapper.setScale(scale);
        EXPECT_EQ(FixturePlacement::on(wrapper, &block).offset, offset);
    }
    block.setScale(-1);
    // Here the block carries its own body, and the mirrored offset is twice as long as on a
    // wrapper.
    EXPECT_EQ(FixturePlacement::on(block).offset, (Vec2{-100, 40}));
}

TEST_F(SpriteTest, MayTakeItsBodyFromTheSheetDocument) {
    ZCSprite& sprite = *make(spriteEntry("toy", {}, R"({"PhysicProperties": {"HandledByFC": true}})"));
    auto& wrapper = stage.add<Group>();
    sprite.createPhysicObjectForSprite(wrapper);
    EXPECT_EQ(bodyOf(wrapper)->type(), BodyType::Kinematic);
    // The body belongs to the wrapper alone, so it is also the wrapper that must be passed for
    // removal.
    EXPECT_EQ(spriteBodyOf(sprite), nullptr);
    removePhysicObject(wrapper);
    EXPECT_EQ(engine.physics.bodyCount(), 0);
}

TEST_F(SpriteTest, TheDynamicFactoriesDeferAndForgive) {
    // Set before the load, since the mode decides what loading does: the sprites are merely noted
    // down, each with its parent, and the level has none yet.
    front.setLevelPath("levels", {.dynamicLoad = true});
    const auto level = load({spriteEntry("a", {}), groupEntry("ZCBatch", "batch", {spriteEntry("b", {})})});
    EXPECT_TRUE(level->allSprites().empty());
    EXPECT_EQ(levels.shared.getAllSprites().at(1).parent, level->batchWithUniqueName("batch"));

    // In this mode an unknown frame name falls back to frame 1 instead of giving no sprite.
    EXPECT_EQ(make(spriteEntry("toy", {}, R"({"FCSpriteName": "pink"})"))->sheetFrame(), 1);
    EXPECT_EQ(levels.shared.getSheet("levels/sprites/toys.png"), nullptr);
}

using BakedSpritesTest = AppTest;

TEST_F(BakedSpritesTest, EveryShapeOfTheRoadIsSolidAndLiesOnItsPicture) {
    const Level front(app);
    front.setLevelPath("assets/levels/build");
    engine.physics.setScale(60);
    for (const char* sheet : {"road", "props"}) {
        const ZCDictionary* info = front.runtime.documents.dictionaryForSheetNamed(sheet, "road.pfcs");
        // Stops the test here, because the next line goes through the pointer.
        ASSERT_NE(info, nullptr);
        for (const std::string& name : info->dictForKey("Sheet_Sprites_Info")->allKeys()) {
            SCOPED_TRACE(name);
            auto& wrapper = stage.add<Group>();
            ZCSprite& sprite = *createSpriteFromFCDocument(front.runtime, wrapper, {name, sheet, "road.pfcs"});
            // The anchor and the mirroring come before the body, whose fixtures are placed by
            // them.
            if (isRoadBlock(name)) sprite.setAnchor({0, 1});
            wrapper.setXScale(-1);
            sprite.createPhysicObjectForSprite(wrapper);
            if (const SpriteBody* made = spriteBodyOf(wrapper); made && !made->zcFixtures.empty()) {
                // The highest number handed out equals the number of shapes, so no outline was
                // dropped on the way to the physics engine.
                EXPECT_EQ(bodyOf(wrapper)->shapeCount(), made->zcFixtures.back().maxFixtureIdForThisObject);
                // Some shapes reach far below or above their pictures, but none to the side.
                const Bounds picture = sprite.contentBounds();
                // The height is borrowed from the picture itself, so this judges the horizontal
                // position only.
                EXPECT_TRUE(picture.contains({bodyOf(wrapper)->massWorldCenter().x, picture.center().y}));
                EXPECT_THAT(engine.physics.queryRegion(picture), ElementsAre(&wrapper));
            }
            // Without this the next picture's region would also find this wrapper.
            wrapper.removeSelf();
        }
    }
}

}  // namespace
}  // namespace tw::test
