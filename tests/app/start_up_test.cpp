/*
 * Launches the whole game on a test engine and checks what a start does to the stored files, the
 * request headers, the splash logo and the stage. A test lays files out with put(), calls start()
 * and reads the result back through the App it returns. The game is held apart from the engine, so
 * the files outlive it and a second start in the same test finds what the first one left. Derived
 * fixtures pass a function that changes the engine's options, for another platform or resource
 * folder.
 */
#include <fstream>

#include "app/game.h"
#include "frame/text/ids.h"
#include "support/engine_test.h"

namespace tw::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class StartUp : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// Ends the run before it, if there is one.
    App& start() {
        // emplace() destroys the game it holds before it builds the next, so two never run on the
        // engine at once, and an App& from an earlier start() must not be used any more.
        game.emplace(engine, LaunchSettings{.serverUrl = "http://127.0.0.1:1"});
        wait(200ms);
        require(game->app(), "the game did not start");
        return *game->app();
    }

    void put(const std::string& name, std::string_view bytes, Directory directory = Directory::Documents) {
        const FilePath file(name, directory);
        engine.files.makeFolder(file.parent()).value();
        engine.files.write(file, bytes).value();
    }

    std::optional<app::Game> game;
};

TEST_F(StartUp, TheFirstStartMakesItsFilesAndTheSecondKeepsTheId) {
    const App& first = start();
    // Copied, because the second start() destroys the App that `first` refers to.
    const std::string id = first.data.loadText("install_id").value();
    EXPECT_TRUE(isUuid(id));
    EXPECT_EQ(first.data.read("delete.data"), "[]");
    EXPECT_EQ(first.data.read("level_open.data"), "1");

    put("level_open.data", "4");
    put("data/old/data.json", "{}");
    put("delete.data", R"(["old"])");
    const App& second = start();
    EXPECT_EQ(second.config.game.openedLevelNum, 4);
    EXPECT_FALSE(second.fileUtil.exists("data/old"));
    EXPECT_EQ(second.data.read("delete.data"), "[]");
    EXPECT_EQ(second.config.network.json, "http://127.0.0.1:1/api/vuri_vazar_u1/json_file");
    EXPECT_EQ(second.config.network.genHeaders().at("x-zivu-install_id"), id);
    EXPECT_EQ(second.config.network.genHeaders().size(), 10);
}

TEST_F(StartUp, SendsADeviceIdOfItsOwnAndNotTheMachines) {
    std::string machineId;
    // Reading stops at white space, so a closing line break is left out. Where the file does not
    // exist the string stays empty, and the isUuid() check alone says something.
    std::ifstream("/etc/machine-id") >> machineId;
    const std::string deviceId = start().config.network.genHeaders().at("x-zivu-device_id");
    EXPECT_TRUE(isUuid(deviceId));
    EXPECT_NE(deviceId, machineId);
}

TEST_F(StartUp, RemovesTheDeletedCarsAndNoOthers) {
    for (const char* car : {"kept", "deleted"}) put(fmt::format("data/{}/data.json", car), "{}");
    // The target is relative to the link's own folder, so this points at data/kept. Deleting
    // "link" must take away the link and leave the files behind it.
    std::filesystem::create_directory_symlink("kept", engine.files.roots().documents / "data/link");
    put("saved.data", R"([{"name": "kept", "uploaded": false}])");
    // Of these entries just "link" and "deleted" may have an effect. The others are empty, made of
    // dots, contain a slash, are no string or name nothing on disk. "deleted" stands last, so a
    // reader that gave up at the 7 would fail the test.
    put("delete.data", R"(["", ".", "..", "kept/", "../data", "/", 7, "gone", "link", "deleted"])");
    put("cache/picture.png", "x", Directory::Temporary);
    // Writes that were cut short, in this form and the older one.
    for (const char* torn : {"saved.data@tmp-41-7", "level_open.data@tmp", "data/kept/data.json@tmp-9-1"})
        put(torn, "[");

    const App& app = start();
    EXPECT_THAT(*app.fileUtil.getFilesInDirectory(""), Each(Not(HasSubstr("@tmp"))));
    EXPECT_THAT(app.fileUtil.dirRecursive("data").files, ElementsAre("data/kept/data.json"));
    // This listing includes folders, so a "deleted" folder that was emptied but left standing
    // would show here and not among the files above.
    EXPECT_THAT(*app.fileUtil.getFilesInDirectory("data"), ElementsAre("kept"));
    EXPECT_THAT(*app.fileUtil.getFilesInDirectory("", Directory::Temporary), ElementsAre());
    EXPECT_EQ(app.data.read("delete.data"), "[]");
}

// Only what "delete.data" names goes, and the start's own leftovers: no folder is judged by what it holds.
TEST_F(StartUp, KeepsEveryCarFolderThatTheDeleteListDoesNotName) {
    const std::string car = *engine.files.read(FilePath("assets/course/3/data.json"));
    std::string torn = car;
    // JSON allows no raw control character of this kind anywhere, so the text stops parsing
    // wherever its middle happens to fall.
    torn[torn.size() / 2] = '\x01';
    const std::vector<std::string> kept{"data/kept/data.json", "data/named/thumb.png",  "data/torn/body.png",
                                        "data/torn/data.json", "data/torn/record.json", "data/torn/thumb.png"};
    for (const std::string& file : kept) put(file, file.ends_with(".png") ? "png" : "{}");
    put("data/kept/data.json", car);
    put("data/torn/data.json", torn);
    put("data/deleted/data.json", car);
    put("delete.data", R"(["deleted"])");
    // Damaged, and still naming a folder with no car in it.
    put("saved.data", R"([{"name":"named","uploaded":false},{"name":"kept","uploaded":false})");

    const App& app = start();
    EXPECT_EQ(app.fileUtil.dirRecursive("data").files, kept);
    EXPECT_TRUE(app.data.read("data/torn/data.json") == torn);
}

// However many values it cannot write, the child hears of it once; "delete.data" alone is told as well.
TEST_F(StartUp, OnAFullDiskSaysSoOnce) {
    // The first pass refuses every write, the second just those to the delete list, while the
    // other files can be written.
    for (const bool onlyTheDeleteList : {false, true}) {
        SCOPED_TRACE(onlyTheDeleteList);
        game.reset();
        put("data/old/data.json", "{}");
        put("delete.data", R"(["old"])");
        const size_t alerts = engine.desktop.alerts().size();
        engine.files.setChangeGuard([=](Files::Change change, const FilePath& file) -> Status {
            // Matched by prefix, so that a temporary name such as "delete.data@tmp-1-1" is refused
            // too. Removing stays allowed in both passes, which is why data/old can go although
            // the list that names it cannot be rewritten.
            const bool refused = onlyTheDeleteList ? file.name.starts_with("delete.data") : true;
            return change == Files::Change::Remove || !refused ? Status() : failure("the disk is full");
        });
        const App& app = start();
        wait(2s);
        // Lifted before the assertions: put() has to write again in the next pass, and a failed
        // ASSERT leaves the function at once.
        engine.files.setChangeGuard({});
        ASSERT_EQ(engine.desktop.alerts().size(), alerts + 1);
        EXPECT_EQ(engine.desktop.alerts().back().message, "Not enough storage.");
        EXPECT_FALSE(app.fileUtil.exists("data/old"));
    }
}

TEST_F(StartUp, GarbageInTheStoredFilesDoesNotStopIt) {
    // Empty text, bytes that are not UTF-8, and JSON of the wrong kind or range: 1e999 is beyond a
    // double, and -3 must end as level 1 like the rest.
    for (const char* garbage : {"", "\xff\xfe[", "null", "-3", "1e999", R"("a\r\nb")", R"({"a":[]})", "[[1]]"}) {
        game.reset();
        for (const char* name : {"install_id", "delete.data", "level_open.data", "saved.data"}) put(name, garbage);
        const App& app = start();
        EXPECT_EQ(engine.scenes.currentName(), sceneNames::home) << garbage;
        EXPECT_EQ(app.config.game.openedLevelNum, 1) << garbage;
        EXPECT_TRUE(isUuid(app.config.network.genHeaders().at("x-zivu-install_id"))) << garbage;
    }
}

TEST_F(StartUp, TheLogoTakesEveryTouchUntilTheHomeSceneHasTakenItDown) {
    const App& app = start();
    const Handle<Logo> logo = app.logo;
    wait(500ms);
    ASSERT_TRUE(logo);
    ASSERT_EQ(logo->numChildren(), 2u);
    const auto& white = dynamic_cast<const Rect&>(logo->child(0));
    EXPECT_EQ(white.fillColor(), Color::white());
    EXPECT_EQ(white.size(), app.screen.size());
    const auto& name = dynamic_cast<const ImageRect&>(logo->child(1));
    EXPECT_EQ(name.label(), "assets/images/logo/logo.png");
    EXPECT_EQ(name.size(), (Size{369, 161}));
    bool reached = false;
    const Subscription behind = engine.scenes.stage().add<TouchArea>(engine.viewport.visible()).touch.add([&](auto&) {
        return reached = true;
    });
    tap({10, 10});
    EXPECT_FALSE(reached);
    EXPECT_EQ(logo->alpha(), 1);
    EXPECT_TRUE(waitUntil([&] { return !logo; }, 1s));
}

// The window's first frame with the logo shows its picture, not a bare white page.
TEST_F(StartUp, TheLogoIsInTheFirstFrameOfTheSplash) {
    // start() would wait 200 ms and run past the frame in question, so the game is launched by
    // hand and stepped until a logo turns up.
    game.emplace(engine, LaunchSettings{.serverUrl = "http://127.0.0.1:1"});
    for (int frames = 0; engine.stage.childrenOf<Logo>().empty(); ++frames) {
        ASSERT_LT(frames, 60);
        step();
    }
    engine.draw();
    const Bitmap frame = engine.graphics.readScreen();
    const Viewport& viewport = engine.viewport;
    const Bounds logo = Bounds::around(viewport.pixels.toBounds().center(), viewport.pixelsOf({369, 161}).toSize());
    int coloured = 0;
    for (int y = static_cast<int>(logo.yMin); y < static_cast<int>(logo.yMax); ++y) {
        for (int x = static_cast<int>(logo.xMin); x < static_cast<int>(logo.xMax); ++x) {
            coloured += frame.at(x, y) != Pixel{255, 255, 255, 255} ? 1 : 0;
        }
    }
    // A bare white page counts 0; the picture has to colour more than a quarter of its own box,
    // measured in screen pixels.
    EXPECT_GT(coloured, logo.width() * logo.height() / 4);
}

/// The baked resources, linked one by one, but for a copy of the table of image sizes that a test may spoil.
std::filesystem::path resourcesWithOwnImageTable(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path table = "assets/image_info.json";
    fs::create_directories(folder / table.parent_path());
    // The build folder comes first. Its "assets" entry is skipped, as create_directories() has
    // made that folder already, and the second round links what lies inside it, except the table.
    // With "assets" linked whole, a test that writes the table would change the baked file.
    for (const fs::path& from : {buildFolder(), buildFolder() / table.parent_path()}) {
        for (const auto& entry : fs::directory_iterator(from)) {
            const fs::path to = folder / fs::relative(entry.path(), buildFolder());
            if (!fs::exists(to) && to != folder / table) fs::create_symlink(entry.path(), to);
        }
    }
    fs::copy_file(buildFolder() / table, folder / table);
    return folder;
}

class StartUpWithOwnImageTable : public StartUp {
protected:
    StartUpWithOwnImageTable()
        : StartUp([](Engine::Options& options) {
              options.roots.resource = resourcesWithOwnImageTable(options.roots.documents.parent_path() / "resource");
          }) {}
};

// The table is large, and parsing it in the turn that builds home made that frame the longest of the start.
TEST_F(StartUpWithOwnImageTable, TheImageTableIsReadBeforeTheLogoIsUp) {
    game.emplace(engine, LaunchSettings{.serverUrl = "http://127.0.0.1:1"});
    // The temporary stream closes at the end of this statement, so the damage is on disk before
    // wait() lets the game go on. The right size below then shows that the table had been read by
    // the time emplace() returned.
    std::ofstream(engine.files.roots().resource / "assets/image_info.json") << "spoilt";
    wait(200ms);
    ASSERT_TRUE(game->app());
    EXPECT_EQ(engine.scenes.currentName(), sceneNames::home);
    EXPECT_EQ(game->app()->images.getImageInfo("assets/images/logo/logo.png"), (Size{369, 161}));
}

class StartUpOnAndroid : public StartUp {
protected:
    StartUpOnAndroid() : StartUp([](Engine::Options& options) { options.platform = Platform::Android; }) {}
};

TEST_F(StartUpOnAndroid, ScenesAreClippedToTheSafeAreaAndAnyMomentIsGoodToEnd) {
    const size_t objectsBefore = stage.objectCount();
    engine.device.safeInsets.top = 100;
    // One game ends right after its launch and one after 5 frames, each destroyed by the emplace()
    // that follows. The object count at the end covers these two as well.
    for (const int frames : {0, 5}) {
        game.emplace(engine, LaunchSettings{});
        step(frames);
    }
    const App& app = start();
    EXPECT_THAT(engine.scenes.stage().localToContent(), IsAt(0, 0));
    EXPECT_NEAR(engine.scenes.stage().parent()->parent()->contentBounds().yMin, app.screen.T, 1e-6);
    EXPECT_TRUE(engine.input.key.emit(Key::Back));

    game.reset();
    wait(2s);
    EXPECT_EQ(stage.objectCount(), objectsBefore);
}

}  // namespace
}  // namespace tw::test
