/*
 * Tests the sum that a grown-up has to solve and the advertisements that stand behind it. The
 * helpers act like a finger: they search the display tree for a picture or a digit and tap where
 * it lies. The gate's callbacks append to calls, so one string shows both which of them ran and in
 * what order, and the ad tests also read the counter kept in ads.data.
 */
#include <nlohmann/json.hpp>

#include "front/grown_ups/ads.h"
#include "front/grown_ups/calculater.h"
#include "runtime/display/text.h"
#include "support/app_test.h"
#include "ui/buttons/ui_button.h"

namespace tw::front {
namespace {

class GrownUps : public test::AppTest {
protected:
    /// The frontmost picture whose path ends so; null when there is none.
    DisplayObject* picture(std::string_view pathEnd) {
        DisplayObject* found = nullptr;
        allChildren(stage, [&](DisplayObject& object) {
            const auto* image = dynamic_cast<ImageRect*>(&object);
            // Overwritten at each match, so the last one visited wins.
            if (image && image->label().ends_with(pathEnd)) found = &object;
        });
        return found;
    }

    void tapPicture(std::string_view pathEnd) { tap(Handle(picture(pathEnd))->localToContent()); }

    void tapKey(Calculater& gate, const std::string& digit) {
        Vec2 key;
        allChildren(gate, [&](DisplayObject& object) {
            const auto* text = dynamic_cast<Text*>(&object);
            if (text && text->text() == digit) key = text->localToContent();  // the keypad is in front
        });
        tap(key);
    }

    Calculater& openGate() {
        return Calculater::createACalculater(app, [this] { calls += "pass "; }, [this] { calls += "close"; });
    }

    /// Whether one more set-up shows the corner button.
    bool setUpShowsAd(const Ads::Options& options) { return stage.add<Ads>(app, options).numChildren() > 0; }
    int counter() { return app.data.load("ads.data").at("times"); }

    const Advertisement houseAd{"tumblewheels", "https://example.org/"};
    std::string calls;
};

TEST_F(GrownUps, TheGateOpensOnlyToTheRightSum) {
    const Handle gate = openGate();
    tapKey(*gate, "9");
    tapKey(*gate, gate->ask());  // too soon: it counts as a second digit
    wait(500ms);
    // Half a second later the gate still stands: a wrong answer neither passes nor closes it, and
    // the next answer starts afresh.
    ASSERT_TRUE(gate);
    EXPECT_EQ(calls, "");

    tapKey(*gate, gate->ask());
    wait(150ms);
    EXPECT_FALSE(gate);
    EXPECT_EQ(calls, "pass close");
}

TEST_F(GrownUps, ClosingTheGateDoesNotPass) {
    const Handle gate = openGate();
    tapPicture("calculater/close.png");
    EXPECT_EQ(calls, "");
    wait(300ms);
    EXPECT_FALSE(gate);
    EXPECT_EQ(calls, "close");
}

TEST_F(GrownUps, ARightAnswerPassesEvenWhenCloseFollowsAtOnce) {
    const Handle gate = openGate();
    tapKey(*gate, gate->ask());
    tapPicture("calculater/close.png");
    wait(150ms);
    EXPECT_FALSE(gate);
    EXPECT_EQ(calls, "pass close");
    // The longer wait would reveal a second close call caused by the tap on the close button.
    wait(400ms);
    EXPECT_EQ(calls, "pass close");
}

TEST_F(GrownUps, AdsBeginLateAndEndAfterTheirRounds) {
    const Ads::Options always{.rate = 1, .repeatTimes = 2, .advertisements = {houseAd, {"without-pictures"}}};
    std::string shown;
    for (int setUp = 1; setUp <= 10; ++setUp) shown += setUpShowsAd(always) ? 'x' : '.';
    // The two entries take turns for two rounds, from set-up five to eight. The one without
    // pictures leaves its turns blank, which gives "x.x." and then nothing more.
    EXPECT_EQ(shown, "....x.x...");
    EXPECT_EQ(counter(), 11);
}

TEST_F(GrownUps, NoAdShowsWithoutLuckOrWithoutAList) {
    writeDocument("ads.data", R"({"times": 5})");
    EXPECT_FALSE(setUpShowsAd({.rate = 0, .advertisements = {houseAd}}));
    // A set-up that fails the draw leaves the counter as it was.
    EXPECT_EQ(counter(), 5);
    EXPECT_FALSE(setUpShowsAd({.rate = 1}));
}

TEST_F(GrownUps, AnAdOutlastsItsSceneUntilTheGateIsPassed) {
    Ads& ads = stage.add<Ads>(app, {.rate = 1, .coachNums = 1, .advertisements = {houseAd}});
    wait(1100ms);
    tapPicture("/a.png");
    // The opened ad must go on by itself once its owner is gone.
    ads.removeSelf();
    wait(1100ms);

    tapPicture("/b.png");
    // Closing the gate unsolved returns to the ad; only the right sum further down takes it away.
    tapPicture("calculater/close.png");
    wait(300ms);
    ASSERT_TRUE(picture("/c.png"));

    tapPicture("/b.png");
    Calculater& gate = *stage.childrenOf<Calculater>().at(0);
    tapKey(gate, gate.ask());
    wait(150ms);
    EXPECT_FALSE(picture("/c.png"));
}

}  // namespace
}  // namespace tw::front
