/*
 * Checks small prototypes one by one, mostly by what the stage shows after simulated touches and
 * waits; steering, water and character splitting are called directly. The tests share no state, as
 * each gets a new fixture. Checks of timing look just before and just after a change is due.
 */
#include "lab/letters/fit_letter.h"
#include "lab/role_demo/roles.h"
#include "lab/scenes/test_level.h"
#include "lab/steering/fish.h"
#include "lab/steering/parallax_view.h"
#include "lab/steering/steering_demo.h"
#include "lab/water/water_surface.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

using namespace lab;

using Prototypes = AppTest;

TEST_F(Prototypes, ThePandaPlaysOneCycleHoweverOftenItIsTouched) {
    const auto& panda = stage.add<role_demo::Panda>(app);
    for (const char* label : {"playing", "played"}) {
        // The second tap comes 3.1 s after the first; had it begun the cycle again, the label
        // would read "playing".
        tap({100, 100});
        EXPECT_EQ(panda.text(), label);
        wait(3100ms);
    }
    EXPECT_EQ(panda.text(), "idle");
}

TEST_F(Prototypes, OfThreeSleepsTheFirstIsCutShortAndTheLastRunsInFull) {
    const auto& panda = stage.add<role_demo::Panda>(app);
    wait(2900ms);
    EXPECT_EQ(panda.acm.previousAction(), nullptr);
    wait(12s);
    EXPECT_NE(panda.acm.previousAction(), nullptr);
    EXPECT_NE(panda.acm.currentAction(), nullptr);
    // The waits now add up to 15.1 s, so the last sleep ends between 14.9 s and 15.1 s.
    wait(200ms);
    EXPECT_EQ(panda.acm.currentAction(), nullptr);
}

TEST_F(Prototypes, TheFishCrossesTheScreenBothWays) {
    const auto& fish = stage.add<Fish>(app);
    EXPECT_TRUE(waitUntil([&] { return fish.x() > app.screen.R - 100; }, 60s));
    EXPECT_TRUE(waitUntil([&] { return fish.x() < app.screen.L + 100; }, 120s));
}

TEST_F(Prototypes, SteeringGathersSpeedAndStopsAtOnce) {
    auto& player = stage.add<Group>();
    player.setRotation(90);
    Steering steering;
    steering.press(Steering::Command::Move);
    steering.drive(player);
    steering.release();
    steering.drive(player);
    // Turned by 90 degrees, forward is along y. This is checked after both drives, so coasting
    // after the release would show here.
    EXPECT_THAT(player.position(), IsAt(0, 2.1));

    steering.press(Steering::Command::RotateLeft);
    for (int frame = 0; frame < 33; ++frame) steering.drive(player);
    EXPECT_EQ(steering.angularVelocity, -10);
}

TEST_F(Prototypes, TheParallaxCameraSnapsEasesAndKeepsItsBounds) {
    auto& camera = stage.add<MyCamera>(app);
    Group& near = camera.addLayer("near", nullptr, {3, 3});
    const Group& far = camera.addLayer("far", nullptr, {0.5, 0.5});
    auto& focus = near.add<Group>();
    camera.damping = 10;
    camera.setFocus(&focus);
    // No step is needed, as setFocus snaps. The far layer moves by half the scroll; the near one
    // asks for three times but gets the full scroll.
    EXPECT_THAT(near.position(), IsAt(1024, 1366));
    EXPECT_THAT(far.position(), IsAt(512, 683));

    camera.track();
    // Tracking twice must not move the camera twice a frame: one step covers a tenth of the way
    // from 1024 to 924, which gives 1014, where two would give 1005.
    camera.track();
    focus.setX(100);
    step();
    EXPECT_THAT(camera.scroll(), IsAt(1014, 1366));

    // The focus is held inside the bounds: x 100 counts as 24 and y 0 as 66, so the scroll is 1024
    // - 24 and 1366 - 66.
    camera.setBounds({0, 24}, {.min = 66});
    camera.snap();
    EXPECT_THAT(camera.scroll(), IsAt(1000, 1300));
}

TEST(WaterSurface, BendsAddUpAndCalmAUnitAFrame) {
    constexpr TouchId first{1}, second{2}, third{3};
    WaterSurface water(100);
    ASSERT_TRUE(water.grab(first) && water.grab(second));
    water.pull(first, 50, -150);
    water.pull(second, 100, 500);
    EXPECT_NEAR(water.heightAt(50), -150, 1e-6);
    EXPECT_NEAR(water.heightAt(75), -150 * std::sqrt(0.5), 1e-6);
    water.pull(second, 50, -100);
    // The bends would sum to -250, but the surface stops at -200.
    EXPECT_EQ(water.heightAt(50), -200);

    water.release(first);
    water.release(second);
    for (int frame = 0; frame < 149; ++frame) water.step();
    // The deeper bend of 150 loses one unit a frame, so after 149 frames one is left, and a new
    // finger is refused while it lasts.
    EXPECT_FALSE(water.grab(third));
    water.step();
    EXPECT_TRUE(water.isCalm());
}

TEST_F(Prototypes, TheLevelChooserReportsOneNumberAndGoes) {
    std::vector<int> picked;
    createTestLevelList(app, [&](int level) { picked.push_back(level); });
    tap({1180, 940});
    tap({1180, 940});
    EXPECT_THAT(picked, testing::ElementsAre(7));
}

TEST(Letters, AreWholeCharacters) {
    using Characters = std::vector<std::string>;
    // A byte that begins no complete character stands alone, so nothing is dropped. The literal
    // after \xff is split because the hex escape would otherwise swallow the letter a.
    const std::pair<std::string_view, Characters> cases[]{
        {"aba", {"a", "b", "a"}},
        {"ca\xc3\xb1\xc3\xb3n", {"c", "a", "\xc3\xb1", "\xc3\xb3", "n"}},
        {"\xe2\x82\xac\xf0\x9f\x9a\x97", {"\xe2\x82\xac", "\xf0\x9f\x9a\x97"}},
        {"\xff"
         "a\xe2\x82",
         {"\xff", "a", "\xe2", "\x82"}},  // no character, and one cut short
        {"", {}}};
    for (const auto& [text, characters] : cases) EXPECT_EQ(splitCharacters(text), characters) << text;
}

TEST_F(Prototypes, ANameIsSpeltInCharactersNotBytes) {
    const auto& game = stage.add<FitLetter>(app, {.info = {.courseName = "ca\xc3\xb1on"}});
    ASSERT_EQ(game.letters().size(), 5);
    EXPECT_EQ(game.letters()[2]->name, "\xc3\xb1");
    EXPECT_EQ(game.slots()[2]->letter->text(), "\xc3\xb1");
}

TEST_F(Prototypes, ALetterFitsAnyFreeSlotOfItsKind) {
    auto& game = stage.add<FitLetter>(app, {.info = {.courseName = "aba"}});
    const auto& letters = game.letters();
    const auto& slots = game.slots();
    // Read before appear() sets the letters moving.
    const double lastPlace = letters[2]->x();
    game.appear();
    wait(7s);
    ASSERT_GT(letters[0]->y(), app.screen.B - 400);

    drag(letters[0]->position(), slots[1]->position());
    EXPECT_TRUE(slots[1]->isIdle);
    wait(5s);
    // The two a's go to each other's slots, so letter 0 ends in the last place, where letter 2
    // began.
    for (const auto& [letter, slot] : {std::pair{0, 2}, {1, 1}, {2, 0}}) {
        drag(letters[letter]->position(), slots[slot]->position());
        EXPECT_FALSE(slots[slot]->isIdle);
    }
    wait(5s);
    EXPECT_NEAR(letters[0]->x(), lastPlace, 1e-6);
    game.removeSelf();
    EXPECT_FALSE(engine.physics.isRunning());
}

}  // namespace

}  // namespace tw::test
