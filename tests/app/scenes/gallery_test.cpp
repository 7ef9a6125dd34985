/*
 * Drives the gallery of saved cars by script and compares the pictures on the page with the saved
 * list and with the names kept in "delete.data". Cars are saved oldest first and shown newest
 * first, so expectations for the page run opposite to those for the list. At the default size a
 * page holds four cars, which is why five are enough for a second page holding only the oldest.
 * Data outlasts a restart within one test, so tests that restart must reckon with what is already
 * there.
 */
#include <set>

#include "app/scenes/front_scene_test.h"
#include "frame/text/strings.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Gallery : public FrontSceneTest {
protected:
    static constexpr char open[] = "open gallery\nwait 1600\n";
    // This tap presses the button that starts the mode. The same picture then lies on each card,
    // where a further tap deletes that car.
    static constexpr char deleteMode[] = "tap @ui2-delete-1\nwait 300\n";

    /// The cars on the page, by their pictures.
    std::vector<std::string> cards() {
        std::vector<std::string> names;
        // The picture's name is its path: "data/e/thumb.png" splits into "data", "e" and
        // "thumb.png", and element 1 is the car's name.
        for (const auto& picture : seen("thumb.png")) names.push_back(split(picture.name, "/").at(1));
        return names;
    }
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (const auto& entry : car::SavedCars(engine().files).entries()) names.push_back(entry.name);
        return names;
    }
    std::vector<std::string> retired() { return app().data.loadTexts("delete.data"); }
    size_t photoCount() {
        // With an error code a missing folder gives an end iterator instead of an exception, so
        // the count is 0 before the first photo.
        std::error_code noFolder;
        return std::ranges::distance(std::filesystem::directory_iterator(scratch.path() / "photos", noFolder));
    }
};

TEST_F(Gallery, ShowsTwoRowsOnEveryScreenAndEachPictureAtItsOwnSize) {
    saveCars({"a", "b", "c", "d", "e", "f", "g"});
    // A small picture, 130 by 156 pixels, that needs no shrinking to fit its card.
    const FilePath small{"assets/images/scene/level_select/lock2.png", Directory::Resource};
    // The newest car gets the small picture, so its card is on the first page at each of the sizes
    // below.
    ASSERT_TRUE(engine().files.copy(small, car::CarFolder::saved("g").thumb()));
    // Seven cars make two pages at four a page as well as at six, so "1 / 2" holds for all three
    // sizes.
    for (const auto& [size, perPage] :
         {std::pair{PixelSize{768, 1024}, 4u}, {PixelSize{540, 1170}, 4u}, {PixelSize{1280, 800}, 6u}}) {
        // Options count for the next start only, hence the restart; the saved cars are still in
        // the data folder.
        options.game.size = size;
        restart();
        ASSERT_TRUE(play(open));
        // Cards of one row share the height of their centres, so the number of distinct values is
        // the number of rows.
        std::set<double> rows;
        for (const auto& card : seen("gallery_base")) rows.insert(card.box.center().y);
        EXPECT_EQ(rows.size(), 2u) << size.width;
        EXPECT_EQ(cards().size(), perPage) << size.width;
        EXPECT_TRUE(shows("1 / 2")) << size.width;
        EXPECT_EQ(seen("g/thumb.png").at(0).box.size(), (Size{130, 156}) * app().screen.IPAD_PRO) << size.width;
    }
}

TEST_F(Gallery, DeletingClosesTheGapAndASecondDeleteMeanwhileIsIgnored) {
    saveCars({"a", "b", "c", "d", "e"});
    ASSERT_TRUE(play(std::string(open) + deleteMode));
    EXPECT_THAT(cards(), ElementsAre("e", "d", "c", "b"));
    EXPECT_TRUE(shows("1 / 2"));

    // Index 1 is the second card, "d". The next play follows with no wait, so its tap on "e" lands
    // while the gap is still closing and must delete nothing.
    ASSERT_TRUE(play(tapOn("ui2-delete-1", 1)));
    ASSERT_TRUE(play(tapOn("ui2-delete-1", 0) + "wait 500"));
    EXPECT_THAT(cards(), ElementsAre("e", "c", "b", "a"));
    EXPECT_THAT(listed(), ElementsAre("a", "b", "c", "e"));
    EXPECT_THAT(retired(), ElementsAre("d"));
    EXPECT_TRUE(shows("1 / 1"));
}

TEST_F(Gallery, EmptyingTheLastPageTurnsBackAndTheLastCarLeadsHome) {
    saveCars({"a", "b", "c", "d", "e"});
    // Page 2 holds only "a", the oldest of the five.
    ASSERT_TRUE(play(std::string("open gallery pageNo=2\nwait 1600\n") + deleteMode));
    EXPECT_THAT(cards(), ElementsAre("a"));
    ASSERT_TRUE(play("tap @ui2-delete-1\nwait 500"));
    EXPECT_THAT(cards(), ElementsAre("e", "d", "c", "b"));

    // Delete mode is still on after the page turned back, so each tap removes one more car until
    // none is left and the scene gives way to home.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(play("tap @ui2-delete-1\nwait 500"));
    EXPECT_EQ(sceneName(), sceneNames::home);
    EXPECT_THAT(listed(), IsEmpty());
}

// Where either list cannot be written the car stays, unmarked, and the child hears of it.
TEST_F(Gallery, ADeleteThatCannotBeStoredIsTold) {
    for (const std::string list : {"saved.data", "delete.data"}) {
        SCOPED_TRACE(list);
        restart();
        // The second turn finds the cars of the first, so the folders are cleared and both lists
        // emptied before saving again.
        ASSERT_TRUE(engine().files.removeTree({"data", Directory::Documents}));
        store("saved.data", "[]");
        store("delete.data", "[]");
        saveCars({"a", "b"});
        ASSERT_TRUE(play(std::string(open) + deleteMode));
        // The guard is set once the scene is open, so it is the delete that meets the refusal. One
        // turn refuses the saved list and the other the delete list, and in both nothing may be
        // half done.
        engine().files.setChangeGuard([list](Files::Change, const FilePath& file) -> Status {
            return file.name.starts_with(list) ? failure("full") : Status();
        });
        ASSERT_TRUE(play("tap @ui2-delete-1\nwait 500"));
        engine().files.setChangeGuard({});
        EXPECT_THAT(listed(), ElementsAre("a", "b"));
        EXPECT_THAT(retired(), IsEmpty());
        EXPECT_THAT(*engine().files.list({"data", Directory::Documents}), ElementsAre("a", "b"));
        EXPECT_EQ(engine().desktop.alerts().size(), 1u);
    }
}

TEST_F(Gallery, APhoneSavesAPhotoOfTheCar) {
    options.game.platform = Platform::Android;
    saveCars({"a"});
    ASSERT_TRUE(play(std::string(open) + "tap @ui2-camera-1\nwait 300"));
    EXPECT_FALSE(shows("ui2-delete"));
    // The first tap photographs the car. The second comes while the photo still covers the screen;
    // had it got through, it would have ended camera mode and brought the delete button back.
    ASSERT_TRUE(play("tap @ui2-camera-1\nwait 1000\ntap @ui2-camera-2\nwait 1000"));
    EXPECT_FALSE(shows("ui2-delete")) << "the photo's cover let a touch through";
    ASSERT_EQ(photoCount(), 1u);

    // With the cover gone the same tap does end camera mode.
    ASSERT_TRUE(play("tap @ui2-camera-2"));
    EXPECT_TRUE(shows("ui2-delete-1"));
}

TEST_F(Gallery, AfterAWholeGameOnAPhoneTheFreeCarIsLeftToPhotograph) {
    options.game.platform = Platform::Android;
    ASSERT_TRUE(playFile("whole_game.play"));
    ASSERT_THAT(listed(), testing::SizeIs(1));
    const car::CarFolder folder = car::CarFolder::saved(listed().front());
    EXPECT_TRUE(engine().files.isFile(folder.record()));
    const PixelSize pixels = engine().graphics.loadTexture(folder.thumb()).value()->pixelSize();
    // The card is as wide as the picture's pixels times the screen's scale, so the picture has not
    // been shrunk to fit.
    EXPECT_EQ(seen("thumb.png").at(0).box.width(), pixels.width * app().screen.IPAD_PRO);
    ASSERT_TRUE(play("tap @ui2-camera-1\nwait 300\ntap @ui2-camera-1\nwait 2000"));
    EXPECT_EQ(photoCount(), 1u);
}

TEST_F(Gallery, ADesktopHasNoCamera) {
    saveCars({"a"});
    ASSERT_TRUE(play(std::string(open) + deleteMode + "tap @ui2-delete-2"));
    EXPECT_FALSE(shows("ui2-camera"));
}

TEST_F(Gallery, AnUnreadableCarBlocksNothingAndCanBeDeleted) {
    options.game.platform = Platform::Android;
    saveCars({"a"});
    // The document is cut off before its closing brace, and the picture below is plain text, so
    // neither can be decoded.
    store("data/a/data.json", "{\"children\": 3");
    store("data/a/thumb.png", "no picture");
    // The script tries the replay and closes it, tries a photo and leaves camera mode, then
    // deletes the car. As it was the only one, the wait for the home scene ends only if the delete
    // went through.
    ASSERT_TRUE(play(std::string(open) + R"(
        tap @movie
        wait 600
        tap @ui7-icon-x
        wait 300
        tap @ui2-camera-1
        wait 300
        tap @ui2-camera-1
        tap @ui2-camera-2
        tap @ui2-delete-1
        wait 300
        tap @ui2-delete-1
        until scene app.ui.scene_home)"));
    EXPECT_EQ(photoCount(), 0u);
    EXPECT_THAT(retired(), ElementsAre("a"));
}

TEST_F(Gallery, ARaceAndTheWayBackKeepThePage) {
    saveCars({"a", "b", "c", "d", "e"});
    // The drag to the left turns to page 2, where "a" is the only car to tap.
    ASSERT_TRUE(
        play(std::string(open) + "drag 1500,900 400,900\nwait 500\ntap @thumb\nwait 300\ntap @ui2-star\n" + settle));
    EXPECT_EQ(sceneParams<LevelSelectParams>().dataPath, "data/a");
    ASSERT_TRUE(play(std::string("tap @ui2-back\n") + settle));
    EXPECT_THAT(cards(), ElementsAre("a"));
}

TEST_F(Gallery, EditingOpensTheCarAsAFreeBuildThatGoesBackToThePage) {
    saveCars({"a", "b", "c", "d", "e"});
    ASSERT_TRUE(
        play("open gallery pageNo=2\nwait 1600\ntap @thumb\nwait 300\ntap @ui2-editor\n" + std::string(settle)));
    // FieldsAre compares every field in the order of declaration, so a field added to DrawParams
    // has to be added here too.
    EXPECT_THAT(sceneParams<DrawParams>(), testing::FieldsAre(2, "free", "data/a/data.json", 1));

    // The editor is left without saving, so the list below must still hold the same five names.
    ASSERT_TRUE(play("wait 1000\ntap @ui1-shou\nwait 700\ntap @ui2-back-1\nuntil scene app.ui.scene_gallery\n" +
                     std::string(settle)));
    EXPECT_THAT(cards(), ElementsAre("a"));
    EXPECT_THAT(listed(), ElementsAre("a", "b", "c", "d", "e"));
}

TEST_F(Gallery, OutlastsRandomFingers) {
    options.game.platform = Platform::Android;
    saveCars({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    // Random touches may delete cars or leave the scene, so each visit opens the gallery afresh
    // and nothing is asserted about what remains.
    for (int visit = 0; visit < 4; ++visit) ASSERT_TRUE(play(std::string(open) + "monkey 400\nwait 1600"));
}

// Twelve cars make three pages of four, so page 2 has a neighbour on either side, just as it has
// among a thousand.
TEST_F(Gallery, BuildsNoMoreForAThousandCarsThanForThreePages) {
    const auto objectsWith = [this](int cars) {
        Json list = Json::array();
        for (int i = 0; i < cars; ++i) list.push_back({{"name", std::to_string(i)}});
        store("saved.data", list.dump());
        // An ASSERT would return without a value, which a lambda that returns a count cannot do.
        EXPECT_TRUE(play("open gallery pageNo=2\nwait 1600"));
        return engine().stage.objectCount();
    };
    EXPECT_EQ(objectsWith(1000), objectsWith(12));
}

}  // namespace
}  // namespace tw::test
