#include <regex>

#include "app/levels_play.h"

namespace tw::test {
namespace {

class Level : public Levels, public testing::WithParamInterface<int> {};

TEST_P(Level, IsWonByItsScriptAndNotWithoutItsProps) {
    for (const char* course : {tractor, crocodile, pirateShip}) ASSERT_NO_FATAL_FAILURE(expectWin(GetParam(), course));
    if (GetParam() > levelsWithoutProps) expectNoWinWithoutBuilding(GetParam());
}

class LevelWithProps : public Level {};

/// A small child's finger lands a little beside the spot: a fingertip to the side, or half of one up or down.
TEST_P(LevelWithProps, ForgivesADropALittleOff) {
    std::ifstream file(testsFolder() / fmt::format("play/levels/{}.play", GetParam()));
    const std::string script(std::istreambuf_iterator<char>(file), {});
    const std::regex drop(R"(^(drag @\S+ \S+ )(-?\d+),(-?\d+))");
    for (const auto& [right, down] : {std::pair{-60, 0}, {60, 0}, {0, -30}, {0, 30}}) {
        SCOPED_TRACE(fmt::format("dropped {} to the right and {} lower", right, down));
        std::string moved;
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            std::smatch found;
            if (!std::regex_search(line, found, drop)) {
                moved += line + "\n";
                continue;
            }
            moved += fmt::format("{}{},{}{}\n", found[1].str(), std::stoi(found[2]) + right, std::stoi(found[3]) + down,
                                 found.suffix().str());
        }
        choose(GetParam(), tractor);
        ASSERT_TRUE(play(moved));
        EXPECT_EQ(storedProgress(), std::min(GetParam() + 1, levelCount));
    }
}

INSTANTIATE_TEST_SUITE_P(Each, Level, testing::Range(1, levelCount + 1), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Each, LevelWithProps, testing::Range(levelsWithoutProps + 1, levelCount + 1),
                         testing::PrintToStringParamName());

TEST_F(Levels, PauseReplayEditNextAndBackFollowOneAnotherInAnyOrder) {
    choose(4, tractor);
    ASSERT_TRUE(play(fmt::format(
        R"(open build level=4.xml dataPath=data/car
        {bridge}{go}{pause}tap @ui4-continue
        wait 600
        tap @ui-icon-7
        wait 1500
        {go}{pause}tap @ui4-replay
        until image ui-icon-8
        wait 400
        {go}{fall}tap @ui4-replay
        {bridge}{go}{win}tap @success-4
        {bridge}{go}{win}tap @success-6
        {bridge}tap @ui-icon-5
        drag 1900,2100 1135,2100 300
        wait 400
        drag @kuai-1.png 1024,2500 1024,1468 300
        {go}{win}tap @success-5
        {editor}open build level=8.xml dataPath=data/car
        until image ui-icon-8
        {pause}tap @ui2-editor
        {editor}open build level=8.xml dataPath=data/car
        until image ui-icon-8
        {go}{fall}tap @ui2-editor
        {editor}open build level=7.xml dataPath=data/car
        until image ui-icon-8
        {go}{pause}tap @ui4-back
        until scene app.ui.scene_level_select)",
        fmt::arg("bridge", "until image ui-icon-8\nwait 400\ndrag @kuai-1.png 1024,2500 1504,1480 300\n"),
        fmt::arg("go", "tap @ui-icon-8\nwait 500\n"),
        fmt::arg("pause", "tap @ui1-shou\nwait 800\ntap @ui4-stop\nwait 400\n"),
        fmt::arg("win", "down 1 1900,2000\nuntil image success-10\nup 1\nwait 1500\n"),
        fmt::arg("fall", "down 1 1900,2000\nuntil image ui4-replay\nup 1\nwait 800\n"),
        fmt::arg("editor", "until scene app.ui.scene_draw\nwait 2000\n"))));
    EXPECT_EQ(storedProgress(), 6) << "level 4 twice, then 5: a replayed win opens nothing more";
}

TEST_F(Levels, EveryCourseCarWinsTheFirst) {
    ASSERT_EQ(std::ssize(app().config.game.levelSetting), levelCount) << "a level would go unplayed";
    for (const auto& course : std::filesystem::directory_iterator(courses())) {
        ASSERT_NO_FATAL_FAILURE(expectWin(1, course.path().filename()));
    }
}

}  // namespace
}  // namespace tw::test
