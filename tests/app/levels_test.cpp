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

bool isSky(Pixel pixel) {
    constexpr Pixel sky{0xbc, 0xe6, 0xfe, 0xff};
    return std::abs(pixel.r - sky.r) + std::abs(pixel.g - sky.g) + std::abs(pixel.b - sky.b) <= 6;
}

/// Where the sky shows at the edges of the screen, where the ground must be: along the bottom, and on each side below
/// its upper three quarters. Empty when it shows nowhere there.
std::string skyAtTheEdges(const Bitmap& screen) {
    for (int x = 0; x < screen.width(); ++x) {
        if (isSky(screen.at(x, screen.height() - 1))) return fmt::format("at the bottom, {} px from the left", x);
    }
    for (const int x : {0, screen.width() - 1}) {
        for (int y = screen.height() * 3 / 4; y < screen.height(); ++y) {
            if (isSky(screen.at(x, y))) return fmt::format("at the {} edge, {} px down", x == 0 ? "left" : "right", y);
        }
    }
    return {};
}

/// In the intro's overview, which shows the whole level small, and while it zooms back in, no level floats in the sky:
/// its world reaches the bottom of the screen and both its sides.
TEST_F(Levels, TheIntroShowsTheWorldToTheEdgesOfTheScreen) {
    for (const PixelSize size : {PixelSize{768, 1024}, {540, 1170}, {1280, 800}}) {
        options.game.size = size;
        restart();
        ASSERT_TRUE(play("until scene app.ui.scene_home"));
        // Each level whose run starts with the intro.
        for (int level = levelsWithoutProps + 1; level <= levelCount; ++level) {
            SCOPED_TRACE(fmt::format("level {} at {}x{}", level, size.width, size.height));
            choose(level, tractor);
            ASSERT_TRUE(play(fmt::format("open build level={}.xml dataPath=data/car\nwait 600", level)));
            EXPECT_EQ(skyAtTheEdges(engine().graphics.screenshot(engine().stage)), "") << "in the overview";
            // The zoom back starts about 1.2 s after the level opens, and the first half second of it still shows
            // more than the level.
            ASSERT_TRUE(play("wait 500"));
            for (int time = 1200; time < 1700; time += 100) {
                ASSERT_TRUE(play("wait 100"));
                EXPECT_EQ(skyAtTheEdges(engine().graphics.screenshot(engine().stage)), "") << "at " << time << " ms";
            }
        }
    }
}

TEST_F(Levels, EveryCourseCarWinsTheFirst) {
    ASSERT_EQ(std::ssize(app().config.game.levelSetting), levelCount) << "a level would go unplayed";
    for (const auto& course : std::filesystem::directory_iterator(courses())) {
        ASSERT_NO_FATAL_FAILURE(expectWin(1, course.path().filename()));
    }
}

}  // namespace
}  // namespace tw::test
