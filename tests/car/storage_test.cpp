#include <nlohmann/json.hpp>

#include "car/courses/course.h"
#include "car/document/data_loader.h"
#include "car/parts/config.h"
#include "car/storage/car_folder.h"
#include "car/storage/salvage.h"
#include "car/storage/save.h"
#include "car/storage/saved_cars.h"
#include "frame/time/timer_manager.h"
#include "support/app_test.h"

namespace tw::car {

void PrintTo(const SavedEntry& entry, std::ostream* out) {
    *out << entry.name << (entry.uploaded ? " uploaded" : "") << (entry.id ? " id " + entry.id->json() : "");
}

namespace {

using test::IsAt;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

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
    writeDocument("saved.data", R"([{"name":"a","id":"007","stars":[1]},{"name":"c","id":7}])");
    EXPECT_THAT(listed(), ElementsAre("a", "c"));
    EXPECT_EQ(cars.findDownload(ServerId(Json(7)))->name, "c");
    EXPECT_EQ(cars.entries()[0].id->text(), "007");

    ASSERT_TRUE(cars.add({.name = "d", .uploaded = true, .id = ServerId(Json("8"))}));
    ASSERT_TRUE(cars.markUploaded("a"));
    ASSERT_TRUE(cars.moveToEnd("a"));
    ASSERT_TRUE(cars.retire("c"));
    EXPECT_EQ(textOf("saved.data"),
              R"([{"id":"8","name":"d","uploaded":true},{"id":"007","name":"a","stars":[1],"uploaded":true}])");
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
    ASSERT_TRUE(cars.removeRetired());
    EXPECT_THAT(folders(), ElementsAre("kept", "other"));
    EXPECT_TRUE(files.exists(inDocuments("data/other/x")));
    EXPECT_EQ(textOf("delete.data"), "[]");
}

/// Four whole cars, listed oldest first: two saved here a second apart, a download, and one more saved here.
class FourCars : public CarList {
protected:
    FourCars() {
        const auto model = CarFolder::course(courseInfo().front().key);
        const auto saved = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) - 1h;
        for (int at = 0; at < 4; ++at) {
            const auto time = saved + at * 1s + 500ms;
            const std::string& name = names.emplace_back(
                at == 2 ? "7Kx2b9Qm1Lp0"
                        : fmt::format("{}-{}", time.time_since_epoch() / 1s, std::string(32, 'a' + at)));
            const CarFolder folder = CarFolder::saved(name);
            files.makeFolder(folder.path).value();
            files.copy(model.document(), folder.document()).value();
            files.copy(model.thumb(), folder.thumb()).value();
            std::filesystem::last_write_time(files.roots().documents / folder.document().name,
                                             std::chrono::file_clock::from_sys(time));
            cars.add({.name = name,
                      .uploaded = at >= 1,
                      .id = at == 2 ? std::optional(ServerId(Json(7))) : std::nullopt})
                .value();
        }
        list = textOf("saved.data");
    }

    /// Reads the list as the game would after that damage, and leaves no damaged copy behind for the next.
    std::vector<SavedEntry> readAfter(const std::string& damaged) {
        writeDocument("saved.data", damaged);
        auto entries = cars.entries();
        for (const std::string& name : files.list(inDocuments("")).valueOr({})) {
            if (name.starts_with("saved.data.")) files.remove(inDocuments(name)).value();
        }
        return entries;
    }

    std::vector<std::string> names;
    std::string list;
};

// Every byte of the list damaged in turn. What an entry says of its car is lost only where its own text is hit.
TEST_F(FourCars, NoDamageOfOneByteLosesACarOrWhatItsEntrySays) {
    const std::vector<SavedEntry> listedFirst = cars.entries();
    /// Where the member stands in the car's entry, from its key to the end of its value; none when it has none.
    const auto spanOf = [&](size_t car, std::string_view key) {
        const size_t begin = list.rfind('{', list.find(names[car]));
        const size_t member = list.find(fmt::format(R"("{}":)", key), begin);
        if (member > list.find('}', begin)) return std::pair<size_t, size_t>(0, 0);
        return std::pair(member, list.find_first_of(",}", member));
    };
    const auto hits = [](std::pair<size_t, size_t> span, size_t at) { return at >= span.first && at < span.second; };

    int damages = 0;
    int carsLost = 0;
    int flagsLost = 0;
    int idsLost = 0;
    for (size_t at = 0; at < list.size(); ++at) {
        for (const char byte : {'x', '"', '{', '}', '/', '\0', static_cast<char>(list[at] ^ 1)}) {
            if (byte == list[at]) continue;
            std::string damaged = list;
            damaged[at] = byte;
            const auto entries = readAfter(damaged);
            ++damages;
            std::vector<std::string> found;
            for (const SavedEntry& entry : entries) found.push_back(entry.name);
            if (found != names) {
                ADD_FAILURE() << "a car is lost from " << damaged;
                ++carsLost;
                continue;
            }
            for (size_t car = 0; car < names.size(); ++car) {
                if (!hits(spanOf(car, "uploaded"), at) && entries[car].uploaded != listedFirst[car].uploaded) {
                    ADD_FAILURE() << names[car] << " loses its flag in " << damaged;
                    ++flagsLost;
                }
                if (!hits(spanOf(car, "id"), at) && entries[car].id != listedFirst[car].id) {
                    ADD_FAILURE() << names[car] << " loses its id in " << damaged;
                    ++idsLost;
                }
            }
        }
    }
    EXPECT_EQ(carsLost, 0);
    EXPECT_EQ(flagsLost, 0);
    EXPECT_EQ(idsLost, 0);
    EXPECT_GT(damages, 1000);
    RecordProperty("damages", damages);
}

// Two bytes at once: the download's name made unreadable, and a bracket of its entry lost, which leaves its
// server id and flag nearer the car beside it. They go with the download's name, and to no other car.
TEST_F(FourCars, WhatTheEntryOfALostNameSaysGoesToNoOtherCar) {
    const std::vector<SavedEntry> listedFirst = cars.entries();
    const size_t name = list.find(names[2]) - 1;
    /// Replaces the bytes from `at` on, and the later first.
    struct Hit {
        size_t at;
        size_t length;
        std::string_view instead;
    };
    std::vector<std::string> damages;
    for (size_t at = name; at < name + names[2].size() + 2; ++at) {
        for (const Hit& onName : {Hit{at, 1, ""}, Hit{at, 2, "xx"}}) {
            for (const size_t bracket : {list.rfind('{', name), list.find('}', name)}) {
                for (const Hit& onBracket : {Hit{bracket, 1, ""}, Hit{bracket, 1, "x"}}) {
                    std::string& damaged = damages.emplace_back(list);
                    const auto [later, earlier] =
                        bracket > at ? std::pair(onBracket, onName) : std::pair(onName, onBracket);
                    damaged.replace(later.at, later.length, later.instead);
                    damaged.replace(earlier.at, earlier.length, earlier.instead);
                }
            }
        }
    }
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(damaged);
        const auto entries = readAfter(damaged);
        ASSERT_EQ(entries.size(), 4u);
        for (size_t car = 0; car < 4; ++car) {
            EXPECT_EQ(entries[car].name, names[car]);
            if (car != 2) {
                EXPECT_EQ(entries[car], listedFirst[car]);
            }
        }
        EXPECT_TRUE(entries[2].uploaded);
    }
    RecordProperty("damages", static_cast<int>(damages.size()));
}

// A list that has gone is made anew from the folders. An empty one stays empty, as a delete may have left it.
TEST_F(FourCars, AMissingListIsMadeAnewAndAnEmptyOneIsKept) {
    files.remove(inDocuments("saved.data")).value();
    const auto entries = cars.entries();
    EXPECT_THAT(listed(), ElementsAreArray(names));
    ASSERT_EQ(entries.size(), 4u);
    // What nothing says any more: a car saved here is not uploaded, and a download is.
    EXPECT_FALSE(entries[1].uploaded);
    EXPECT_TRUE(entries[2].uploaded);
    EXPECT_TRUE(parseJson(textOf("saved.data")));

    writeDocument("saved.data", "[]");
    EXPECT_THAT(cars.entries(), IsEmpty());
    EXPECT_EQ(textOf("saved.data"), "[]");

    // Nor does a change to a missing list lose a car, or list the one it is about twice.
    files.remove(inDocuments("saved.data")).value();
    ASSERT_TRUE(cars.add({.name = names[3], .uploaded = true}));
    EXPECT_THAT(listed(), ElementsAreArray(names));
}

// Cut short after any of its changes, and the list lost after that: a car that had left the list stays away.
TEST_F(FourCars, NoCarTakenOffTheListComesBack) {
    int refused = 1;
    for (int changes = 0; refused > 0; ++changes) {
        SCOPED_TRACE(changes);
        writeDocument("saved.data", list);
        writeDocument("delete.data", "[]");
        refused = 0;
        files.setChangeGuard([&, left = changes](Files::Change, const FilePath&) mutable -> Status {
            if (left-- > 0) return {};
            ++refused;
            return failure("killed");
        });
        std::ignore = cars.retire(names[1]);
        files.setChangeGuard({});

        const bool stillListed = std::ranges::count(listed(), names[1]) > 0;
        files.remove(inDocuments("saved.data")).value();
        if (!stillListed) {
            EXPECT_THAT(listed(), ElementsAre(names[0], names[2], names[3]));
        }
    }
    // The last went through: the next start removes the folder.
    ASSERT_TRUE(cars.removeRetired());
    EXPECT_FALSE(files.exists(CarFolder::saved(names[1]).path));
    EXPECT_THAT(listed(), ElementsAre(names[0], names[2], names[3]));
}

// Each as it comes: no list of entries, or one entry naming no folder while a car stands unlisted.
TEST_F(FourCars, AListOfAnythingButItsCarsIsRebuilt) {
    const std::string second = fmt::format(R"({{"name":"{}","uploaded":true}})", names[1]);
    for (const std::string& damaged :
         {std::string("{}"), std::string("[5]"), std::string("null"), std::string(R"("a")"),
          fmt::format(R"([{{"name":5}},{}])", second), fmt::format(R"([{}, "{}"])", second, names[3]),
          fmt::format(R"([{{"name":"gone"}},{}])", second),
          fmt::format(R"([{{"name":"../{}"}},{}])", names[0], second)}) {
        SCOPED_TRACE(damaged);
        const auto entries = readAfter(damaged);
        ASSERT_EQ(entries.size(), 4u);
        for (size_t at = 0; at < 4; ++at) EXPECT_EQ(entries[at].name, names[at]);
        // What the list no longer says: a car saved here is not uploaded, and a download is.
        EXPECT_FALSE(entries[0].uploaded);
        EXPECT_EQ(entries[1].uploaded, damaged.find(names[1]) != std::string::npos);
        EXPECT_TRUE(entries[2].uploaded);
    }
    // One that names a missing folder while every car is listed is no damage.
    writeDocument("saved.data", fmt::format(R"([{{"name":"gone"}},{}])", list.substr(1, list.size() - 2)));
    EXPECT_EQ(listed().front(), "gone");
    EXPECT_FALSE(files.exists(inDocuments("saved.data.damaged-1")));
}

TEST_F(FourCars, ARebuildKeepsTheOrderThatTheListStillGives) {
    const auto entry = [&](size_t at) {
        const size_t begin = list.rfind('{', list.find(names[at]));
        return list.substr(begin, list.find('}', begin) - begin + 1);
    };
    // Two bytes, so that its name can no longer be read.
    std::string damagedFirst = entry(0);
    damagedFirst.replace(damagedFirst.find(names[0]), 2, "xx");
    writeDocument("saved.data", fmt::format("[{},{},{},{}]", entry(3), damagedFirst, entry(2), entry(1)));

    EXPECT_THAT(cars.entries(),
                ElementsAre(SavedEntry{.name = names[0]}, SavedEntry{.name = names[3], .uploaded = true},
                            SavedEntry{.name = names[2], .uploaded = true, .id = ServerId(Json(7))},
                            SavedEntry{.name = names[1], .uploaded = true}));
    EXPECT_TRUE(files.exists(inDocuments("saved.data.damaged-1")));
}

// Made so that every "{" would be read on to the end of the text. Not a timed test: it counts what is read.
TEST_F(FourCars, ADamagedListIsReadInTimeThatGrowsWithItsSizeAlone) {
    const auto repeat = [](std::string_view text, size_t times) {
        std::string repeated;
        while (times-- > 0) repeated += text;
        return repeated;
    };
    const std::string openEntries = "[" + repeat(R"({"name":"1766000000-0123456789abcdef","uploaded":false,)", 120'000);
    for (const std::string& shape :
         {openEntries + "}]", "[" + repeat("{", 1'000'000) + "}]", "[" + repeat(R"({"":)", 200'000) + "1}]",
          "[" + repeat(R"({"{":"{",)", 200'000) + "}]", repeat(R"({"\{)", 200'000)}) {
        const Salvage salvage = salvageRecords(shape);
        EXPECT_LE(salvage.charactersRead, 3 * shape.size()) << shape.substr(0, 40);
    }
    EXPECT_GT(openEntries.size(), 6'400'000u);
    const auto entries = readAfter(openEntries + "}]");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[3].name, names[3]);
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

        // Every failure is told. Only one that takes back the new car's mark, once it is listed, saves it.
        EXPECT_EQ(engine.desktop.alerts().size() - alerts, static_cast<size_t>(refused));
        if (!saved) {
            EXPECT_EQ(folders(), before);
            ++failedSaves;
        }
        old = saved.valueOr(old);
        app.data.reportWrite(storedFiles::deletedCars, cars.removeRetired());  // as the next start does
        ASSERT_THAT(listed(), ElementsAre(old));
        expectComplete(old);
        EXPECT_EQ(board.parts().size(), 2u);
    }
    // A write and a rename for each file but the folder: the new car's mark, the folder and its four files, the old
    // car's mark and the list.
    EXPECT_EQ(failedSaves, 15);
}

// Also where the list is lost before the next start, or damaged so that the list made anew names both versions,
// from their folders, as the old one is not yet marked once the list names the new one.
TEST_F(Saving, ACrashAtAnyPointLeavesOneWholeCarListed) {
    std::string old = *save();
    for (const std::string_view list : {"intact", "missing", "damaged"}) {
        for (int changes = 0; changes == 0 || refused > 0; ++changes) {
            SCOPED_TRACE(fmt::format("{} list, {} changes", list, changes));
            failAfter(changes, 1000);
            std::ignore = save(old);
            files.setChangeGuard({});
            if (list == "missing") files.remove(inDocuments("saved.data")).value();
            if (list == "damaged") writeDocument("saved.data", textOf("saved.data") + "x");

            ASSERT_TRUE(cars.removeRetired());
            ASSERT_EQ(listed().size(), 1u);
            old = listed()[0];
            expectComplete(old);
            EXPECT_THAT(folders(), ElementsAre(old));
            EXPECT_FALSE(files.exists(inDocuments("replacing.data")));
        }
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

// Neither is the new car saved, nor the old one put away, and the child hears of it.
TEST_F(Saving, AFailedWriteOfTheDeleteListIsTold) {
    const std::string old = *save();
    files.setChangeGuard([](Files::Change, const FilePath& file) -> Status {
        return file.name.starts_with("delete.data") ? failure("the disk is full") : Status();
    });
    const size_t alerts = engine.desktop.alerts().size();
    const auto saved = save(old);
    files.setChangeGuard({});
    EXPECT_FALSE(saved);
    EXPECT_THAT(listed(), ElementsAre(old));
    EXPECT_THAT(folders(), ElementsAre(old));
    EXPECT_EQ(engine.desktop.alerts().size(), alerts + 1);
    EXPECT_EQ(engine.desktop.alerts().back().message, "Not enough storage.");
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
