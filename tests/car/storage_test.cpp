#include <nlohmann/json.hpp>

#include "car/document/data_loader.h"
#include "car/parts/config.h"
#include "car/storage/car_folder.h"
#include "car/storage/save.h"
#include "car/storage/saved_cars.h"
#include "frame/time/timer_manager.h"
#include "support/app_test.h"

namespace tw::car {
namespace {

using test::IsAt;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

FilePath inDocuments(std::string_view name) {
    return {name, Directory::Documents};
}

class CarList : public test::AppTest {
protected:
    std::string textOf(std::string_view name) { return files.read(inDocuments(name)).valueOr(""); }
    std::vector<std::string> folders() { return files.list(inDocuments("data")).valueOr({}); }

    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (const SavedEntry& entry : cars.entries()) names.push_back(entry.name);
        return names;
    }

    Files& files = engine.files;
    SavedCars cars{files};
};

TEST_F(CarList, KeepsWhatAChangeIsNotAbout) {
    writeDocument("saved.data", R"([{"name":"a","id":"007","stars":[1]},17,{"name":"../b"},{"name":"c","id":7}])");
    EXPECT_THAT(listed(), ElementsAre("a", "c"));
    EXPECT_EQ(cars.findDownload(ServerId(Json(7)))->name, "c");
    EXPECT_EQ(cars.entries()[0].id->text(), "007");

    ASSERT_TRUE(cars.add({.name = "d", .uploaded = true, .id = ServerId(Json("8"))}));
    ASSERT_TRUE(cars.markUploaded("a"));
    ASSERT_TRUE(cars.moveToEnd("a"));
    ASSERT_TRUE(cars.retire("c"));
    EXPECT_EQ(textOf("saved.data"), R"([17,{"name":"../b"},{"id":"8","name":"d","uploaded":true},)"
                                    R"({"id":"007","name":"a","stars":[1],"uploaded":true}])");
    EXPECT_EQ(textOf("delete.data"), R"(["c"])");
}

TEST_F(CarList, OneThatDoesNotDecodeIsKeptAside) {
    for (const auto damaged : {R"([{"name":"a")", R"({"name":"b"})"}) {
        writeDocument("saved.data", damaged);
        EXPECT_THAT(listed(), IsEmpty());
        ASSERT_TRUE(cars.add({.name = "new"}));
        EXPECT_THAT(listed(), ElementsAre("new"));
    }
    EXPECT_EQ(textOf("saved.data.damaged-1"), R"([{"name":"a")");
    EXPECT_EQ(textOf("saved.data.damaged-2"), R"({"name":"b"})");
}

TEST_F(CarList, OnlyTheFoldersOfRetiredCarsAreRemoved) {
    for (const auto name : {"data/kept/x", "data/gone/x", "data/other/x"}) writeDocument(name, "");
    writeDocument("saved.data", R"([{"name":"kept"}])");
    ASSERT_TRUE(cars.retire(".."));
    EXPECT_EQ(textOf("delete.data"), "");

    writeDocument("delete.data", R"(["kept", "gone", "", "..", "other/x", "missing", 3])");
    cars.removeRetired();
    EXPECT_THAT(folders(), ElementsAre("kept", "other"));
    EXPECT_TRUE(files.exists(inDocuments("data/other/x")));
    EXPECT_EQ(textOf("delete.data"), "[]");
}

TEST(CarFolder, OnlyAPlainNameIsAnId) {
    EXPECT_EQ(carIdIn("data/12-ab/data.json"), "12-ab");
    EXPECT_EQ(carIdIn("data/12-ab"), "12-ab");
    for (const auto path : {"data/", "data//data.json", "data/../data.json", "data/a/b/data.json", "assets/course/1"}) {
        EXPECT_FALSE(carIdIn(path)) << path;
    }
}

class Saving : public CarList {
protected:
    Saving() {
        const auto& config = app.service<Config>();
        PartView& brick = config.createMeshBlock(board, "blocks-block-red-9", config.halfCell());
        brick.setPosition(grids.origin() + Vec2{126, 470});
        brick.gridId = GridId{1, 1};
        PartView& wheel = config.createBlock(board, "equips-tire-1-3");
        wheel.setPosition(brick.position() + Vec2{0, 30});
        wheel.setScale(0.425);
        for (PartView* part : board.parts()) recorder.record(*part, Operation::Add);
    }

    Result<std::string> save(std::optional<std::string> replaces = {}) {
        std::optional<Result<std::string>> outcome;
        saveToFile(app, {board, grids, timerMgr, &recorder, std::move(replaces)},
                   [&](const Result<std::string>& carId) { outcome = carId; });
        wait(250ms);
        return outcome.value();
    }

    /// Lets the given number of changes to the disk through, and refuses the next `refusals`.
    void failAfter(int changes, int refusals) {
        refused = 0;
        files.setChangeGuard([=, this](Files::Change, const FilePath&) mutable -> Status {
            if (changes-- > 0 || refused == refusals) return {};
            ++refused;
            return failure("the disk is full");
        });
    }

    void expectComplete(const std::string& carId) {
        const auto folder = CarFolder::saved(carId);
        EXPECT_EQ(readCarDocument(files, folder.document())->children.size(), 2u);
        EXPECT_TRUE(readBuildRecord(files, folder.record()));
        EXPECT_TRUE(engine.graphics.loadBitmap(folder.thumb()));
        EXPECT_TRUE(engine.graphics.loadBitmap(folder.body()));
    }

    CarGroup& board = stage.add<Group>().add<CarGroup>();
    BaseGrid grids{{app.screen.L, app.screen.T}, {63, 47}};
    TimerManager timerMgr{app};
    OperationRecord recorder;
    int refused = 0;
};

TEST_F(Saving, MakesAFolderThatOpensAsTheCarWas) {
    const std::string id = *save();
    expectComplete(id);
    EXPECT_THAT(id, testing::MatchesRegex("[0-9]+-[0-9a-f]{32}"));
    EXPECT_THAT(cars.entries(), ElementsAre(SavedEntry{.name = id}));
    EXPECT_EQ(board.parent()->numChildren(), 1u);

    const auto folder = CarFolder::saved(id);
    const Json stored = *readJson(files, folder.document());
    EXPECT_EQ(stored["_mark"]["girdVersion"], "3.6");
    EXPECT_EQ(stored["children"][0]["gridId"], "10,3");
    EXPECT_EQ(stored["children"][0]["anchor"], Json::array({0, 1}));
    EXPECT_FALSE(stored["children"][1].contains("gridId"));

    const auto sizes = readCarDocument(files, folder.document())->imageWH;
    const double border = 40 * app.screen.RATIO;
    EXPECT_NEAR(sizes.thumb->width, board.width() * 0.2, 1);
    EXPECT_LT(sizes.body->width, sizes.thumb->width);
    EXPECT_NEAR((*engine.graphics.loadTexture(folder.thumb()))->pixelSize().width, sizes.thumb->width + border, 1.5);
    EXPECT_NEAR((*engine.graphics.loadTexture(folder.body()))->pixelSize().width, sizes.body->width + border, 1.5);

    const auto reopened = (*load(app, stage, folder.document()))->parts();
    for (size_t at = 0; const PartView* part : board.parts()) {
        EXPECT_THAT(reopened.at(at)->position(), IsAt(part->x(), part->y()));
        EXPECT_EQ(reopened.at(at++)->scale(), part->scale());
    }
}

TEST_F(Saving, OneFailedWriteLosesNeitherCar) {
    std::string old = *save();
    int failedSaves = 0;
    for (int changes = 0; changes == 0 || refused > 0; ++changes) {
        SCOPED_TRACE(changes);
        const auto before = folders();
        const size_t alerts = engine.desktop.alerts().size();
        failAfter(changes, 1);
        const auto saved = save(old);
        files.setChangeGuard({});

        EXPECT_EQ(engine.desktop.alerts().size() - alerts, saved ? 0u : 1u);
        if (!saved) {
            EXPECT_EQ(folders(), before);
            ++failedSaves;
        }
        old = saved.valueOr(old);
        cars.removeRetired();
        ASSERT_THAT(listed(), ElementsAre(old));
        expectComplete(old);
        EXPECT_EQ(board.parts().size(), 2u);
    }
    EXPECT_EQ(failedSaves, 11);  // the folder, then a write and a rename for each of five files
}

TEST_F(Saving, ACrashAtAnyPointLeavesOneWholeCarListed) {
    std::string old = *save();
    for (int changes = 0; changes == 0 || refused > 0; ++changes) {
        SCOPED_TRACE(changes);
        failAfter(changes, 1000);
        std::ignore = save(old);
        files.setChangeGuard({});

        cars.removeRetired();
        ASSERT_EQ(listed().size(), 1u);
        old = listed()[0];
        expectComplete(old);
    }
}

// The list is rebuilt from the folders, with what the damaged copy still says of each car.
TEST_F(Saving, OneDamagedByteInTheListLosesNoCar) {
    const std::string first = *save();
    const std::string second = *save();
    const SavedEntry download{.name = "7Kx2b9", .uploaded = true, .id = ServerId(Json(7))};
    const CarFolder downloaded = CarFolder::saved(download.name);
    ASSERT_TRUE(files.makeFolder(downloaded.path));
    ASSERT_TRUE(files.copy(CarFolder::saved(first).document(), downloaded.document()));
    ASSERT_TRUE(cars.add(download));
    ASSERT_TRUE(cars.markUploaded(second));
    // Both were saved within a second: the times of their documents tell them apart.
    const auto firstDocument = files.roots().documents / "data" / first / "data.json";
    std::filesystem::last_write_time(firstDocument, std::filesystem::last_write_time(firstDocument) - 1s);

    std::string damaged = textOf("saved.data");
    damaged[damaged.find(first) - 1] = 'x';
    writeDocument("saved.data", damaged);

    EXPECT_THAT(cars.entries(),
                ElementsAre(SavedEntry{.name = first}, SavedEntry{.name = second, .uploaded = true}, download));
    EXPECT_EQ(textOf("saved.data.damaged-1"), damaged);
    EXPECT_TRUE(parseJson(textOf("saved.data")));
    ASSERT_TRUE(cars.add({.name = "new"}));
    EXPECT_EQ(listed().size(), 4u);
}

// What a save, download or delete that was cut short leaves: a folder that no list names, with no document.
TEST_F(Saving, OnlyUnfinishedFoldersAreSweptAway) {
    const std::string kept = *save();
    const std::string unlisted = *save();
    writeDocument("saved.data", Json::array({{{"name", kept}}}).dump());
    writeDocument("data/cut/thumb.png", "");
    writeDocument("data/torn/data.json", R"({"children": [{"na)");
    writeDocument("data/retired/thumb.png", "");
    writeDocument("delete.data", R"(["retired"])");

    cars.removeStrays();
    EXPECT_THAT(folders(), UnorderedElementsAre(kept, unlisted, "retired"));
    EXPECT_THAT(listed(), ElementsAre(kept));
}

TEST_F(Saving, LeavingTheSceneMidwayWritesNothing) {
    saveToFile(app, {board, grids, timerMgr}, [](const auto&) { ADD_FAILURE(); });
    wait(150ms);
    timerMgr.cancelAll();
    wait(200ms);
    EXPECT_THAT(folders(), IsEmpty());
}

TEST_F(Saving, AMissingBodyPictureIsMadeAgain) {
    const std::string id = *save();
    const FilePath body = CarFolder::saved(id).body();
    const int width = (*engine.graphics.loadTexture(body))->pixelSize().width;
    std::vector<bool> outcomes;
    const auto make = [&](const std::string& carId) {
        createBodyThumb(app, timerMgr, stage, carId, [&](const auto& made) { outcomes.push_back(bool(made)); });
    };

    make(id);
    make("unknown");
    EXPECT_THAT(outcomes, ElementsAre(true, false));

    ASSERT_TRUE(files.remove(body));
    make(id);
    wait(150ms);
    EXPECT_THAT(outcomes, ElementsAre(true, false, true));
    EXPECT_NEAR((*engine.graphics.loadTexture(body))->pixelSize().width, width, 1);
}

}  // namespace
}  // namespace tw::car
