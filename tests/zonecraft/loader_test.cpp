/*
 * Loads level documents into a running engine and checks what the loader builds, how it answers
 * questions about it and what is left after its removal. Several tests share one playground, in
 * which the resting places of joints, paths and falling bodies can be worked out by hand; the
 * others write a small level of their own. A test writes its document, loads it, lets time pass
 * where something has to move, and then looks. The level owns what it has built, so sprites and
 * joints taken from it must not be used after its reset.
 */
#include "zonecraft/level_test.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Merged over a sprite entry, it changes the type of the body and keeps its box. The post uses it,
// as the end of the joints that does not move.
constexpr std::string_view fixed = R"({"PhysicProperties": {"Type": 0}})";

// ObjectA is the post in each joint, and the tag repeats the type, so a lookup by tag 5 finds the
// joint of type 5.
Json jointEntry(const std::string& name, int type, const std::string& b, std::string_view changes = "{}") {
    const Json entry =
        with({{"UniqueName", name}, {"Type", type}, {"Tag", type}, {"ObjectA", "post"}, {"ObjectB", b}}, R"({
        "CenterOfMass": false, "AnchorA": "{0, 0}", "AnchorB": "{0, 0}", "Frequency": 0, "Damping": 0, "Axis": "{1, 0}",
        "EnableMotor": true, "MotorSpeed": 0, "MaxTorque": 1000, "MaxMotorForce": 1000, "MaxForce": 1000,
        "EnableLimit": false, "Ratio": 1, "GroundAnchorRelativeA": "{0, -100}", "GroundAnchorRelativeB": "{0, -100}"})");
    return with(entry, changes);
}

template <typename Node>
std::vector<std::string> namesOf(const std::vector<Node*>& nodes) {
    std::vector<std::string> names;
    for (const Node* node : nodes) names.push_back(node->zcUniqueName);
    return names;
}

class LoaderTest : public LevelTest {
protected:
    /// A little of everything.
    void writePlayground() {
        // The batch takes the eight sprites but not the bezier, so it counts 8 children for 9
        // entries.
        const Json hanging = groupEntry(
            "ZCBatch", "road",
            {spriteEntry("post", {1000, 500}, fixed), spriteEntry("roped", {1000, 900}),
             spriteEntry("hinged", {1200, 500}), spriteEntry("slid", {1000, 600}), spriteEntry("hoisted", {600, 500}),
             spriteEntry("wheel", {1000, 500}), spriteEntry("welded", {800, 300}), spriteEntry("stuck", {700, 200}),
             bezierEntry("refused", {{0, 0}, {1, 1}})});
        // Neither sprite has a body, so gravity leaves them alone: the parallax moves the cloud,
        // and the path moves the bird.
        const Json sky = groupEntry(
            "ZCLayer", "sky",
            {spriteEntry("cloud", {900, 100}, R"({"PhysicProperties": null, "TextureProperties": {"Tag": 1}})"),
             spriteEntry("bird", {}, R"({"PhysicProperties": null,
                "AnimationsProperties": {"AnimName": "blink", "AnimLoop": true, "AnimAtStart": true, "AnimSpeed": 0.1},
                "PathProperties": {"PathName": "flight", "PathSpeed": 0.5, "PathStartAtLaunch": true}})"),
             bezierEntry("flight", {{200, 1200}, {1800, 1200}}, R"({"TextureProperties": {"IsSimpleLine": false}})")});
        // The curve sinks to 1675 at x = 400, right under the ball, which comes to rest half its
        // height above that, at 1665.
        const Json bowl = bezierEntry(
            "bowl", {{100, 1600}, {700, 1600}},
            R"({"TextureProperties": {"IsSimpleLine": false, "Tag": 2}, "PhysicsProperties": {"Type": 7}})");
        Json root = with({}, R"({"Gravity": "{0, -20}",
            "ScenePreference": {"SafeFrame": "{0, 0}", "GameWorld": "{{0, 0}, {2048, 2000}}", "BackgroundColor": "{{0.2, 0.2}, {0.4, 0}}"},
            "WBInfo": {"WBRect": "{{0, 0}, {2048, 2000}}", "Category": 1, "Mask": 1, "TagBottom": 4},
            "PARALLAX_INFO": [{"UniqueName": "wind", "ContinuousScrolling": true, "Direction": 1, "Speed": 100,
                               "Sprites": [{"SpriteName": "cloud", "RatioX": 0.5, "RatioY": 0}]}]})");
        // AnchorA counts from the center of the post at (1000, 500): {180, 0} puts the hinge's
        // pivot at (1180, 500), and {-300, -300} puts the second twin's anchor right on "stuck" at
        // (700, 200). The shared name "twin" lets the tests see which joint a name stands for.
        root["JOINTS_INFO"] = {
            jointEntry("rope", 0, "roped"),
            jointEntry("hinge", 1, "hinged", R"({"MotorSpeed": 30, "AnchorA": "{180, 0}"})"),
            jointEntry(
                "slide", 2, "slid",
                R"({"MotorSpeed": 200, "EnableLimit": true, "LowerTranslation": -100, "UpperTranslation": 100})"),
            jointEntry("hoist", 3, "hoisted"),
            jointEntry("axle", 5, "wheel", R"({"MotorSpeed": 0.003, "MaxTorque": 0.5})"),
            jointEntry("twin", 6, "welded"),
            jointEntry("twin", 8, "stuck", R"({"AnchorA": "{-300, -300}"})")};
        writeLevel({hanging, sky, bowl, spriteEntry("ball", {400, 1500}, R"({"TextureProperties": {"Tag": 1}})"),
                    spriteEntry("stone", {1500, 1800})},
                   root);
    }

    Physics& physics = engine.physics;
};

TEST_F(LoaderTest, AWholeLevelMovesAndLeavesNothingBehind) {
    writePlayground();
    // Both counts are taken before the load, so that the end of the test can compare against
    // whatever the stage and the engine held already.
    const size_t objects = stage.objectCount();
    const size_t frameListeners = engine.enterFrame.size();
    auto level = front.loadLevel("test", {.isPhysics = true, .startAllPaths = true});
    level->createGravity();
    level->createBackgroundColor();
    level->createParallaxes();
    level->createPhysicBoundaries();
    level->collisions.useZonecraftCollisionHandling();
    EXPECT_EQ(physics.jointCount(), 7);

    wait(3s);
    const auto sprite = [&](std::string_view name) { return level->spriteWithUniqueName(name); };
    // The hinge turns 30 degrees a second, 90 in all, which takes its sprite from 20 right of the
    // pivot to 20 above it. The cloud drifts 100 * 0.5 * 3 = 150 to the left, give or take a
    // frame. The stone lies on the boundary at 2000, with its center 10 higher.
    const std::pair<std::string_view, Vec2> places[] = {
        {"roped", {1000, 900}}, {"hinged", {1180, 480}}, {"slid", {950, 600}},   {"hoisted", {600, 500}},
        {"welded", {800, 300}}, {"stuck", {700, 200}},   {"cloud", {751, 100}},  {"bird", {1800, 1200}},
        {"ball", {400, 1665}},  {"stone", {1500, 1990}}, {"wheel", {1000, 500}},
    };
    for (const auto& [name, place] : places) EXPECT_THAT(sprite(name)->position(), IsNear(place.x, place.y, 3)) << name;
    EXPECT_NEAR(sprite("wheel")->rotation(), -90, 1);

    // Frames count from 1, so this is the green one. The animation loops, and without this the
    // picture would depend on the moment of the screenshot.
    sprite("bird")->animation.setAnimationFrame(2);
    const Bitmap screen = engine.graphics.screenshot(stage);
    const auto pixelAt = [&](Vec2 point) {
        // The points are in content units, while the screenshot is in pixels.
        const Vec2 pixel = point * engine.viewport.pixelsPerUnit();
        return screen.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    EXPECT_EQ(pixelAt({1812, 1198}), (Pixel{0, 255, 0, 255}));
    // The lowest point of the flight curve, 75 below its ends, shows the line's own color.
    EXPECT_EQ(pixelAt({1000, 1275}), (Pixel{255, 255, 0, 255}));
    // The background's 0.2, 0.2 and 0.4, each times 255.
    EXPECT_EQ(pixelAt({50, 50}), (Pixel{51, 51, 102, 255}));

    // The engine and the runtime outlive the level, so its removal has to take back objects,
    // bodies, joints, listeners and its entry among the main layers.
    level.reset();
    EXPECT_EQ(stage.objectCount(), objects);
    EXPECT_EQ(physics.bodyCount() + physics.jointCount(), 0);
    EXPECT_EQ(engine.enterFrame.size(), frameListeners);
    EXPECT_TRUE(physics.collision.empty() && physics.preCollision.empty() && physics.postCollision.empty());
    EXPECT_THAT(levels.settings.allZCMainLayers(), IsEmpty());
}

TEST_F(LoaderTest, AnswersByNameKindAndTag) {
    writePlayground();
    const auto level = front.loadLevel("test", {.isPhysics = true});
    // The inner layer is listed before the one that holds it.
    EXPECT_THAT(namesOf(level->allLayers()), ElementsAre("sky", "MAIN_LAYER"));
    // Eight from the batch, then the cloud, the bird, the ball and the stone.
    EXPECT_EQ(level->allSprites().size(), 12);
    EXPECT_EQ(level->batchWithUniqueName("road")->numChildren(), 8);
    // The cloud has tag 1 too and is among the 12 above, yet the answer is the ball alone.
    EXPECT_THAT(namesOf(level->spritesWithTag(1)), ElementsAre("ball"));
    EXPECT_THAT(namesOf(level->allBeziers()), ElementsAre("bowl"));
    // A curve is cut into 25 straight pieces, which makes 26 points for a path and 25 shapes for a
    // body.
    EXPECT_EQ(level->bezierWithUniqueName("flight")->zcPathPoints.size(), 26);
    EXPECT_EQ(bodyOf(*level->beziersWithTag(2).at(0))->shapeCount(), 25);
    EXPECT_EQ(level->jointWithUniqueName("twin")->zcJointType, ZCJointType::Friction);
    EXPECT_THAT(namesOf(level->jointsWithTag(5)), ElementsAre("axle"));
    EXPECT_EQ(level->spriteWithUniqueName("bird")->loaderID, level.get());

    EXPECT_EQ(level->createSpriteWithUniqueName("roped")->position(), (Vec2{1000, 900}));
    // This sprite does not take the name it was asked for by, but gets a new one. A name that the
    // document lacks gives null.
    EXPECT_EQ(level->createSpriteWithUniqueName("cloud")->zcUniqueName, "UntitledSprite_0");
    EXPECT_EQ(level->createSpriteWithUniqueName("nobody"), nullptr);
}

TEST_F(LoaderTest, JointsGoByNameOrWithTheirSpritesAndBodies) {
    writePlayground();
    auto level = front.loadLevel("test", {.isPhysics = true});
    const auto sprite = [&](std::string_view name) { return level->spriteWithUniqueName(name); };
    // Kept as pointers, since by name the two twins would look the same.
    const std::vector<ZCJoint*> earlierTwin = sprite("welded")->jointsList();

    // Of the two joints named "twin" the name stands for the later, and only that one goes.
    level->removeJoint("twin");
    EXPECT_THAT(sprite("stuck")->jointsList(), IsEmpty());
    EXPECT_EQ(sprite("welded")->jointsList(), earlierTwin);
    EXPECT_EQ(level->jointWithUniqueName("twin"), nullptr);
    // The name finds nothing any more; the earlier twin does not take it over.
    level->removeJoint("twin");
    EXPECT_EQ(sprite("welded")->jointsList(), earlierTwin);

    // The rope goes with its sprite. Scaling the wheel removes the axle as well, although the
    // wheel itself stays.
    sprite("roped")->removeSelf();
    sprite("wheel")->transformScale(2);
    EXPECT_THAT(namesOf(level->allJoints()), ElementsAre("hinge", "slide", "hoist"));
    // The earlier twin is missing from the level's list but still on those of its sprites and in
    // the physics, hence 4 joints there against 3 here.
    EXPECT_THAT(namesOf(sprite("post")->jointsList()), ElementsAre("hinge", "slide", "hoist", "twin"));
    EXPECT_EQ(physics.jointCount(), 4);

    // The earlier twin outlasts this call too and goes only with the level.
    level->removeAllJoints();
    EXPECT_THAT(level->allJoints(), IsEmpty());
    EXPECT_EQ(physics.jointCount(), 1);
    level.reset();
    EXPECT_EQ(physics.jointCount(), 0);
}

TEST_F(LoaderTest, ImpossibleJointsAreListedButNotMade) {
    // Each entry but the last has one obstacle: a sprite without a body, the same sprite at both
    // ends, no such sprite, the types 4 and 7, an axis of no length, a ratio of zero, a lower
    // limit above the upper. The last shows that the same sprites do get a joint when nothing
    // stands in its way.
    const Json joints{jointEntry("bodiless", 6, "ghost"),
                      jointEntry("itself", 6, "post"),
                      jointEntry("lonely", 6, "nobody"),
                      jointEntry("gear", 4, "load"),
                      jointEntry("unknown", 7, "load"),
                      jointEntry("axis", 2, "load", R"({"Axis": "{0, 0}"})"),
                      jointEntry("ratio", 3, "load", R"({"Ratio": 0})"),
                      jointEntry("limits", 1, "load", R"({"EnableLimit": true, "LowerAngle": 9, "UpperAngle": -9})"),
                      jointEntry("sound", 6, "load", R"({"AnchorA": "{10, 5}"})")};
    const auto level =
        load({spriteEntry("post", {100, 200}, R"({"TextureProperties": {"Scale": "{2, 1}", "FlipX": true}})"),
              spriteEntry("load", {}), spriteEntry("ghost", {}, R"({"PhysicProperties": null})")},
             {{"JOINTS_INFO", joints}});
    EXPECT_EQ(level->allJoints().size(), joints.size());
    EXPECT_EQ(physics.jointCount(), 1);
    // The anchor follows the scale and the flip of its sprite: 10 doubles to 20 and points left,
    // 100 - 20 = 80, while 200 + 5 = 205.
    EXPECT_THAT(level->jointWithUniqueName("sound")->bodyJoint->anchorA(), IsNear(80, 205, 1e-3));
}

TEST_F(LoaderTest, TellsCollisionsInTheOrderOfTheirTagsAndSurvivesItsRemovalInOne) {
    writePlayground();
    auto level = front.loadLevel("test", {.isPhysics = true});
    level->collisions.useZonecraftCollisionHandling();
    std::vector<std::string> heard;
    // The tags decide who is who: with 2, 1 the bowl is `a` and the ball `b`, and in the
    // registration below it is the other way round.
    level->collisions.registerPostCollisionCallbackBetweenTags(2, 1, [&](const TagCollision& hit) {
        heard.push_back(fmt::format("{} {} on {} {}", hit.b.zcFixtureName, hit.b.zcFixtureId, hit.a.zcFixtureName,
                                    hit.a.zcFixtureId));
        // This has to come last, because it destroys the level while a collision is still being
        // told. The wait below then runs on without it.
        level.reset();
    });
    level->collisions.registerBeginOrEndCollisionCallbackBetweenTags(1, 2, [&](const TagCollision& hit) {
        heard.push_back(hit.a.zcFixtureName);
        // The callback cancels itself while it runs, so the end of this contact is not heard.
        level->collisions.cancelBeginOrEndCollisionCallbackBetweenTags(1, 2);
    });
    wait(3s);
    // The beginning is told first, although its callback was registered second. The 5 is the tag
    // of the sprite's box.
    EXPECT_THAT(heard, ElementsAre("box", "box 5 on bowl 0"));
}

TEST_F(LoaderTest, TheOffsetComesWithPhysics) {
    writeLevel({spriteEntry("toy", {10, 20})});
    // Each level lives until the end of its statement, long enough to read the sprite. Without
    // physics the x stays 10; with it, it is 10 + 100.
    EXPECT_EQ(front.loadLevel("test", {.offset = {100, 0}})->allDisplaySprites.at(0)->x(), 10);
    EXPECT_EQ(front.loadLevel("test", {.offset = {100, 0}, .isPhysics = true})->allDisplaySprites.at(0)->x(), 110);
}

TEST_F(LoaderTest, TheCompleteBuildReportsItsProgressAndRemovesEveryTopLayer) {
    // These nodes replace the usual MAIN_LAYER, so the document has two layers and a loose sprite
    // at its top.
    writeLevel({},
               {{"NODES_INFO",
                 {groupEntry("ZCLayer", "first", {}), spriteEntry("stray", {}), groupEntry("ZCLayer", "last", {})}}});
    const size_t objects = stage.objectCount();
    std::vector<double> progress;
    levels.notifications.levelLoading.add([&](ZonecraftLoader&, double done) { progress.push_back(done); });
    ZonecraftLoader loader(levels, "test.pzcs");
    loader.originalInstantiateObjects();
    EXPECT_THAT(progress, ElementsAre(0, 0.05, 0.6, 0.65, 0.7, 0.8, 0.9, 1));
    EXPECT_EQ(loader.mainZCLayer()->zcUniqueName, "last");
    // Three nodes add only two objects: the layers are built, the loose sprite is not.
    EXPECT_EQ(stage.objectCount(), objects + 2);
    // The document asks for a gravity of zero, but this build leaves the engine's own in place.
    EXPECT_EQ(physics.gravity(), Physics::defaultGravity);
    loader.removeSelf();
    EXPECT_EQ(stage.objectCount(), objects);
}

TEST_F(LoaderTest, AMissingOrForeignDocumentBuildsNothing) {
    EXPECT_FALSE(front.loadLevel("missing", {.isPhysics = true, .startAllPaths = true})->layer);
    const auto foreign = load({spriteEntry("toy", {})}, {{"Author", "Somebody"}});
    EXPECT_FALSE(foreign->layer);
    EXPECT_THAT(foreign->allSprites(), IsEmpty());
    // Without a layer these calls have nothing to work on and must pass quietly, as must the
    // deletion of the level after destroy.
    foreign->originalInstantiateObjects();
    foreign->setPaused(true);
    foreign->destroy();
}

TEST_F(LoaderTest, BackgroundsAndCloudsGoRound) {
    const auto level = load({});
    std::vector<DisplayObject*> pieces;
    // Three pieces, each 1000 wide, lie edge to edge from -2000 to 1000.
    for (const double x : {-1500, -500, 500})
        pieces.push_back(&stage.add<TouchArea>(Bounds::around({x, 0}, {1000, 10})));
    // The first piece would now end at -1100, so it goes behind the last one, which ends at 900.
    level->backgroundCycleMove(pieces, -100);
    EXPECT_EQ(pieces[0]->contentBounds().xMin, pieces[2]->contentBounds().xMax);

    const LoadedLevel::Cloud clouds[] = {{pieces[1], -1}, {pieces[2], -7}};
    // The centers are now -600 and 400. The piece off the left edge comes back 200 beyond the
    // right one; the other just moves on, 400 - 7 = 393.
    level->cloudCycleMove(clouds);
    EXPECT_EQ(pieces[1]->x(), app.screen.R + 200);
    EXPECT_EQ(pieces[2]->x(), 393);
}

}  // namespace
}  // namespace tw::test
