/*
 * Loads a written level of three sprites through roles::loadLevel and places a display object
 * beneath one of them, picked by its unique name.
 */
#include "roles/level_roles.h"

#include "runtime/display/shapes.h"
#include "zonecraft/level_test.h"

namespace tw::test {
namespace {

using LevelRoles = LevelTest;

TEST_F(LevelRoles, StandDirectlyBeneathTheirSprite) {
    writeLevel({spriteEntry("first", {10, 10}), spriteEntry("second", {20, 20}), spriteEntry("third", {300, 400})});
    front.setLevelPath("elsewhere");
    const auto level = roles::loadLevel(app, "levels", "test");
    EXPECT_EQ(engine.physics.bodyCount(), 3u);

    auto& stand = stage.add<Rect>(Size{10, 10});
    const DisplayObject& third = *level->spriteWithUniqueName("third");
    roles::addToLevel("third", stand, *level);
    EXPECT_EQ(stand.position(), third.position());
    EXPECT_EQ(stand.parent(), third.parent());
    // The stand takes the sprite's place 2 in the parent and pushes the sprite up to 3, so it is
    // drawn just beneath.
    EXPECT_EQ(third.parent()->indexOf(stand), 2u);
    EXPECT_EQ(third.parent()->indexOf(third), 3u);
    EXPECT_THROW(roles::addToLevel("nobody", stand, *level), Error);

    // The path was "elsewhere" until roles::loadLevel replaced it; a load by bare name now uses
    // the new one.
    EXPECT_TRUE(front.loadLevel("test")->layer) << "the level path stays";
}

}  // namespace
}  // namespace tw::test
