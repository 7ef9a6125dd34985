/*
 * Checks that a game follows the application's suspend and resume only while it runs, and that
 * leaving it ends its timers and unloads its sounds. A recording subclass writes hooks and signals
 * into one diary, so their order can be compared as a single list.
 */
#include "front/games/base_game.h"

#include "support/app_test.h"

namespace tw::test {
namespace {

using testing::ElementsAre;

/// Writes down its hooks and its context's signals.
class Diarist : public front::BaseGame {
public:
    Diarist(MyScene& scene, Group& group) : BaseGame(scene, group, {.name = "gallery"}) {
        for (const char* signal :
             {"game_create", "game_start", "game_suspend", "game_pause", "game_resume", "game_exit"}) {
            context().signals.registerHandler(signal, [this, signal] { diary.emplace_back(signal); });
        }
    }

    std::vector<std::string> diary;

private:
    void onCreate() override { diary.emplace_back("create"); }
    void onStart() override { diary.emplace_back("start"); }
    void onPause() override { diary.emplace_back("pause"); }
    void onResume() override { diary.emplace_back("resume"); }
    void onExit() override { diary.emplace_back("exit"); }
};

class BaseGameTest : public AppTest {
protected:
    MyScene scene{app};
    Diarist game{scene, stage};
};

TEST_F(BaseGameTest, FollowsTheApplicationOnlyFromStartUntilExit) {
    const auto suspendAndResume = [this] {
        engine.announce(AppEvent::Suspend);
        const bool paused = game.isPaused();
        engine.announce(AppEvent::Resume);
        return paused && !game.isPaused();
    };
    game.create();
    // Before start the announcements bring neither a pause nor a diary entry.
    EXPECT_FALSE(suspendAndResume());
    game.start();
    EXPECT_TRUE(suspendAndResume());
    game.exit();
    EXPECT_FALSE(suspendAndResume());

    // Order matters here: create and start run the hook before the signal, while pause, resume and
    // exit signal first.
    EXPECT_THAT(game.diary, ElementsAre("create", "game_create", "start", "game_start", "game_suspend", "game_pause",
                                        "pause", "game_resume", "resume", "game_exit", "exit"));
}

TEST_F(BaseGameTest, ExitEndsItsTimersAndUnloadsItsSoundsEvenFromOneOfThoseTimers) {
    EXPECT_TRUE(app.sounds.findSound("gallery_camera"));
    // exit runs inside a callback of the very timer manager it shuts down; the timer due at 100ms
    // must then never fire.
    game.context().timerMgr.setTimeout(50ms, [this] { game.exit(); });
    game.context().timerMgr.setTimeout(100ms, [] { ADD_FAILURE() << "a timer outlived its game"; });
    wait(200ms);
    // The game was neither created nor started, yet exit still signals and runs its hook.
    EXPECT_THAT(game.diary, ElementsAre("game_exit", "exit"));
    EXPECT_FALSE(app.sounds.findSound("gallery_camera"));
}

}  // namespace
}  // namespace tw::test
