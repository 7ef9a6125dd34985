/*
 * Checks the script driver through short scripts, one command to a line, whose result carries the
 * message of the line that failed. Most tests run inside the fixture's own game and use its
 * engine, options and printed output. One starts the driver as a separate process on the same data
 * folder, and the last calls the option parser directly.
 */
#include <cstdio>

#include <sys/wait.h>

#include "app/play_test.h"

namespace tw::test {
namespace {

using testing::HasSubstr;
using Driving = PlayTest;

TEST_F(Driving, AFailureNamesItsLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\nhop 1", "line 2: hop 1: unknown command"},
        {"tap 10", "neither X,Y nor @TEXT"},
        {"wait soon", "is not a number"},
        {"wait 1 2", "unexpected \"2\""},
        {"up 3", "that finger is not down"},
        {"tap @no-such-picture", "no image on the screen"},
        {"open nowhere", "nowhere"},
        {"until text never", "not within 60 s"},
    };
    for (const auto& [script, reason] : cases) EXPECT_THAT(play(script).message(), HasSubstr(reason)) << script;
}

TEST_F(Driving, AnUnhandledErrorFailsTheScript) {
    // The timer falls due after the first wait has ended, so the error has to be charged to the
    // second line.
    engine().timers.after(50ms, [] { fail("oops"); });
    EXPECT_THAT(play("wait 10\nwait 100").message(), HasSubstr("line 2: wait 100: an error went unhandled: oops"));
}

TEST_F(Driving, TheMonkeyEscapesUnlessTheScreenTakesNoTouches) {
    EXPECT_TRUE(play("open select\nescape\nopen gallery\nwait 2000"));
    // The area covers the whole visible screen and answers true to every touch, so no touch can
    // get through to a way out.
    engine().stage.add<TouchArea>(engine().viewport.visible()).touch.add([](const TouchEvent&) { return true; });
    EXPECT_THAT(play("escape").message(), HasSubstr("no touch leads out of app.ui.scene_gallery"));
}

TEST_F(Driving, OneSeedGivesOneRun) {
    const auto run = [&](uint64_t seed) {
        // A new folder for each run keeps the files of one run from changing the next. It has to
        // outlive quit(), which it does as a local of the lambda.
        const ScratchFolder data;
        options.game.data = data.path();
        options.seed = seed;
        restart();
        EXPECT_TRUE(play("open draw courseName=free\nmonkey 600\nlist"));
        quit();
        return std::exchange(printed, {}).str();
    };
    const std::string first = run(7);
    EXPECT_EQ(run(7), first);
    // Without a second seed the test would also pass if the monkey ignored the seed.
    EXPECT_NE(run(8), first);
}

// Two copies on one data folder would each rewrite the lists that the other had just changed.
TEST_F(Driving, ASecondCopyOnTheSameDataSaysSoInOneLineAndLeaves) {
    const auto start = [&] {
        const std::string command =
            fmt::format("echo 'wait 10' | '{}' --data '{}' - 2>&1", (buildFolder() / "tumblewheels-drive").string(),
                        scratch.path().string());
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string said;
        // The character is held in an int so that EOF differs from every byte.
        for (int c = 0; (c = std::fgetc(pipe)) != EOF;) said += static_cast<char>(c);
        const int status = ::pclose(pipe);
        return std::pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, said);
    };
    // The fixture's game must be running, and so hold the folder, before the second copy starts.
    ASSERT_TRUE(play("wait 10"));
    const auto [refused, said] = start();
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(said, fmt::format(
                        "tumblewheels-drive: another copy of the game is running on {}; once it has stopped, the game "
                        "starts there within a minute\n",
                        scratch.path().string()));

    quit();
    // The same command now succeeds, which shows that the running game was the reason for the
    // refusal.
    EXPECT_EQ(start().first, 0);
}

TEST(GameOptions, AreCheckedAndCompleted) {
    using Arguments = std::vector<std::string_view>;
    for (const Arguments& wrong : {Arguments{"--size", "0x0"}, Arguments{"--size", "768"}, Arguments{"--data"},
                                   Arguments{"--server", "ftp://a"}, Arguments{"--platform", "x"}, Arguments{"-f"}}) {
        EXPECT_FALSE(app::parseOptions(wrong)) << wrong.front();
    }
    const auto options = app::parseOptions(Arguments{"--size", "540x1170", "--develop", "--server", "http://a:1"});
    EXPECT_EQ(options->size, (PixelSize{540, 1170}));
    // The parser completes the address with the closing slash.
    EXPECT_EQ(options->server, "http://a:1/");
    EXPECT_TRUE(options->develop);
    // Two installs started in the same second must not draw the same id.
    EXPECT_NE(app::engineOptions(*options).seed, app::engineOptions(*options).seed);
}

}  // namespace
}  // namespace tw::test
