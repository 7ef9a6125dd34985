/*
 * Plays one script per parameter with drawing switched on, then reads back the statistics it
 * printed and expects that no frame left a picture out. The fixture's constructor fills in the
 * options and lays the saved cars on disk while no game exists yet, since PlayTest starts one only
 * at the first play. What the script prints and what the closing "stats" prints gather in one
 * stream, which the test reads line by line.
 */
#include <nlohmann/json.hpp>

#include "app/play_test.h"
#include "support/stand_in.h"

namespace tw::test {
namespace {

/// A play of tests/play/pictures, or of another script of tests/play.
struct Tour {
    const char* name;
    const char* script;
    Platform platform = Platform::Linux;
    bool withServer = false;
    bool withLockedBrick = false;  ///< which the road game gives as a gift
};

// GoogleTest finds this by its name and argument type; without it a failing tour would be shown as
// raw bytes.
void PrintTo(const Tour& tour, std::ostream* out) {
    *out << tour.name;
}

/// The game drawn as in a window, where a frame goes without a picture only where nothing of it could be seen.
class EveryPicture : public PlayTest, public testing::WithParamInterface<Tour> {
protected:
    EveryPicture() {
        options.render = true;
        options.game.platform = GetParam().platform;
        options.game.server = GetParam().withServer ? server_.emplace().url() : "http://127.0.0.1:1/";
        furnish();
    }
    // The server is a member of this class and would be destroyed before the driver, which belongs
    // to the base, so the game has to end here.
    ~EveryPicture() override { quit(); }

    /// A child with a few cars, "car" among them, and every level open.
    void furnish() {
        namespace fs = std::filesystem;
        // The list runs from the oldest car to the newest, and the gallery shows the newest first,
        // so "car" comes last.
        const std::pair<const char*, const char*> cars[] = {
            {"car44", "44"}, {"car30", "30"}, {"car12", "12"}, {"car5", "5"}, {"car", "9"}};
        nlohmann::json saved = nlohmann::json::array();
        for (const auto& [name, course] : cars) {
            fs::create_directories(documents() / "data" / name);
            for (const char* file : {"data.json", "thumb.png", "body.png"}) {
                // This overload throws when a file is missing, so an incomplete build folder stops
                // the test here.
                fs::copy_file(buildFolder() / "assets/course" / course / file, documents() / "data" / name / file);
            }
            saved.push_back({{"name", name}, {"uploaded", false}});
        }
        writeFile(documents() / "saved.data", saved.dump());
        writeFile(documents() / "level_open.data", "30");
        if (GetParam().withLockedBrick) writeFile(documents() / "lock.data", R"({"blocks-block-white-1": true})");
    }

    static void writeFile(const std::filesystem::path& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the game starts.
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::optional<StandIn> server_;
};

TEST_P(EveryPicture, ShowsInEveryFrameOfTheWindowWhereItCanBeSeen) {
    ASSERT_TRUE(playFile(GetParam().script));
    ASSERT_TRUE(play("stats"));
    int framesDrawn = 0;
    std::istringstream lines(printed.str());
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a line that is not JSON becomes a discarded value, which is no
        // object and is skipped below.
        const auto stats = nlohmann::json::parse(line, nullptr, false);
        if (!stats.is_object() || !stats.contains("pictures_left_out")) continue;
        framesDrawn += stats.at("frames_drawn").get<int>();
        EXPECT_EQ(stats.at("pictures_left_out"), 0) << "up to a point in " << stats.at("scene");
    }
    // Without this a run that printed no statistics, or drew nothing, would pass with no check
    // made.
    EXPECT_GT(framesDrawn, 0);
}

// The last argument turns a tour's name into the test's suffix, so names must be unique and hold
// no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(EveryScene, EveryPicture,
                         testing::Values(Tour{"FirstAfternoon", "whole_game.play"}, Tour{"Home", "pictures/home.play"},
                                         Tour{"Editor", "pictures/editor.play"}, Tour{"Levels", "pictures/levels.play"},
                                         Tour{"Road", "pictures/road.play"},
                                         Tour{"RoadGift", "pictures/road_gift.play", Platform::Linux, false, true},
                                         Tour{"Gallery", "pictures/gallery.play"},
                                         Tour{"Photo", "pictures/photo.play", Platform::Android},
                                         Tour{"Online", "pictures/online.play", Platform::Linux, true},
                                         Tour{"Offline", "pictures/offline.play"}),
                         [](const testing::TestParamInfo<Tour>& tour) { return std::string(tour.param.name); });

}  // namespace
}  // namespace tw::test
