/*
 * Checks that saved data survives failures and that the player is told of them without being
 * flooded. The tests work on real files through app.data, app.fileUtil and ZipUtility, and
 * refuse() makes one kind of file change fail on demand. Alerts are gathered by engine.desktop and
 * answered by step(), so where a test calls step() decides how many can appear. Archive work waits
 * for step() too.
 */
#include <nlohmann/json.hpp>

#include "frame/storage/data_manager.h"
#include "frame/storage/zip_utility.h"
#include "runtime/io/digest.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Storage : public AppTest {
protected:
    void refuse(Files::Change refused) {
        // Only the named kind of change fails; the others get an empty Status and go ahead. An
        // empty guard, as the tests set later, lifts the refusal.
        engine.files.setChangeGuard(
            [=](Files::Change change, const FilePath&) { return change == refused ? failure("disk full") : Status(); });
    }

    const DataStore& data = app.data;
};

// Whichever step fails, the old value stays, nothing is left beside it, and the child hears of it.
TEST_F(Storage, AFailedSaveSaysSoAndKeepsTheOldValue) {
    ASSERT_TRUE(data.save("count", 7));
    for (const auto change : {Files::Change::Write, Files::Change::Rename}) {
        refuse(change);
        EXPECT_FALSE(data.save("count", 1234));  // cut short, that would still be a number
        EXPECT_FALSE(DataManager(data).save("count", 1234));
        // Answers the alert, so that one still open cannot be the reason why the next round shows
        // none.
        step();
    }
    engine.files.setChangeGuard({});
    // The disk works again here, yet false is refused as a value and the file keeps its 7.
    EXPECT_FALSE(data.save("count", false));

    EXPECT_EQ(data.read("count"), "7");
    EXPECT_THAT(*engine.files.list({"", Directory::Documents}),
                Each(Not(HasSubstr(std::string(Files::temporarySuffix)))));
    // Four saves failed, but they were all of the same value, so there is one alert.
    ASSERT_EQ(engine.desktop.alerts().size(), 1);
    EXPECT_EQ(engine.desktop.alerts()[0].title, "!!");
    EXPECT_EQ(engine.desktop.alerts()[0].message, "Not enough storage.");
    EXPECT_THAT(engine.desktop.alerts()[0].buttons, ElementsAre("Ok"));
}

// One alert at a time, and none for a value that the child has heard of already, until a write of it has worked.
TEST_F(Storage, AFullDiskIsToldOnceForEachValueUntilItsWriteWorks) {
    const auto alertsAfter = [&](const std::function<void()>& saves) {
        const size_t before = engine.desktop.alerts().size();
        saves();
        step();  // which answers the alert
        return engine.desktop.alerts().size() - before;
    };
    refuse(Files::Change::Write);
    EXPECT_EQ(alertsAfter([&] {
                  // Five reasons for an alert come up before the first is answered, and one alert
                  // covers them. The level counts as told by it, too.
                  for (int i = 0; i < 3; ++i) data.save("count", i + 1);
                  data.save("level", 2);
                  data.showStorageAlert();
              }),
              1u);
    // Only "lock" is new here: load() finds no file, tries to write the default and fails. The
    // other two were covered by the first alert.
    EXPECT_EQ(alertsAfter([&] { data.save("count", 4), data.save("level", 3), data.load("lock", Json(1)); }), 1u);
    EXPECT_EQ(alertsAfter([&] { data.save("count", 5), data.save("lock", 1); }), 0u);
    // A direct call does not look at what has been told before.
    EXPECT_EQ(alertsAfter([&] { data.showStorageAlert(); }), 1u);

    engine.files.setChangeGuard({});
    // A write that works clears the mark of its own value only. So a failing "level" stays silent
    // below, while "count" raises an alert again.
    ASSERT_TRUE(data.save("count", 6));
    refuse(Files::Change::Write);
    EXPECT_EQ(alertsAfter([&] { data.save("level", 4); }), 0u);
    EXPECT_EQ(alertsAfter([&] { data.save("count", 7); }), 1u);
    EXPECT_EQ(data.read("count"), "6");
}

TEST_F(Storage, ASaveThatCannotMakeItsFileShowsAnAlert) {
    // The folders do not exist and saving does not make them. The direct save shows the same
    // message as for a full disk.
    EXPECT_FALSE(DataManager(data).save("data/car/data.json", 1));
    EXPECT_FALSE(data.save("data/car/data.json", 1));
    ASSERT_EQ(engine.desktop.alerts().size(), 1);
    EXPECT_EQ(engine.desktop.alerts()[0].message, "Not enough storage.");
}

TEST_F(Storage, AMissingFileIsMadeAndADamagedOneIsLeftAlone) {
    EXPECT_EQ(data.load("list", Json::array()), Json::array());
    EXPECT_EQ(data.read("list"), "[]");
    // Without a default, a missing file reads as an empty object and is not created.
    EXPECT_EQ(data.load("nothing"), Json::object());
    EXPECT_FALSE(app.fileUtil.exists("nothing"));

    // Valid JSON of the wrong kind counts as damaged as well: the default is an array, so a
    // number, null or a filled object is not accepted. The default is returned, and the file keeps
    // its content.
    for (const char* damaged : {"", "[1,", "false", "null", "12", R"({"a":1})"}) {
        writeDocument("list", damaged);
        EXPECT_EQ(data.load("list", Json::array({5})), Json::array({5})) << damaged;
        EXPECT_FALSE(DataManager(data).load("list", Json::array())) << damaged;
        EXPECT_EQ(data.read("list"), damaged);
    }
    writeDocument("list", "{}");
    // An empty object is the exception: it is read as an empty array, not replaced by the default.
    EXPECT_EQ(data.load("list", Json::array({5})), Json::array());
}

TEST_F(Storage, AMoveKeepsItsSourceUntilTheCopyStands) {
    const FilePath source("a", Directory::Documents);
    writeDocument("a", "car");
    EXPECT_FALSE(app.fileUtil.move(source, {"missing/b", Directory::Documents}));
    // A move onto itself succeeds and must not delete the file, which the next move still needs.
    EXPECT_TRUE(app.fileUtil.move(source, source));
    EXPECT_TRUE(app.fileUtil.move(source, {"b", Directory::Caches}));
    EXPECT_FALSE(app.fileUtil.exists("a"));
    EXPECT_EQ(data.read("b", Directory::Caches), "car");
}

TEST_F(Storage, MakesListsAndRemovesTrees) {
    const FileUtil& files = app.fileUtil;
    // Missing parents are made too, and slashes at either end do no harm.
    ASSERT_TRUE(files.makeDirP("/data/car/"));
    writeDocument("data/car/x.tar.gz", "one\r\n\ntwo");
    EXPECT_THAT(files.dirRecursive("data/").folders, ElementsAre("data", "data/car"));
    EXPECT_THAT(files.dirRecursive("data/").files, ElementsAre("data/car/x.tar.gz"));
    // Both CR LF and a lone LF end a line, and the empty line between them is kept.
    EXPECT_THAT(*files.readLines("data/car/x.tar.gz"), ElementsAre("one", "", "two"));
    // The extension starts at the first dot of the name, so "x.tar.gz" splits into "x" and
    // ".tar.gz".
    EXPECT_THAT(FileUtil::pathinfo("data/car/x.tar.gz"), testing::FieldsAre("data/car/", "x.tar.gz", "x", ".tar.gz"));
    EXPECT_THAT(FileUtil::pathinfo("name"), testing::FieldsAre("", "name", "name", ""));

    // The last argument keeps the folder itself and removes only what is in it, so it can still be
    // listed below.
    EXPECT_TRUE(files.removeDirRecursive("data", Directory::Documents, true));
    EXPECT_THAT(*files.getFilesInDirectory("data"), IsEmpty());
}

TEST_F(Storage, ArchivesReportLaterThroughExactlyOneCallback) {
    const FilePath archive("car.zip", Directory::Temporary);
    const FilePath folder("out", Directory::Temporary);
    std::vector<std::string> heard;
    const auto unpacked = [&](const auto& names) { heard.push_back(names.at(0)); };
    const auto blocked = [&] { heard.push_back("blocked"); };
    writeDocument("data/car/data.json", "{}");

    ZipUtility zip(app);
    zip.uncompress({archive, folder}, unpacked, blocked);
    zip.compress(
        {archive, {{"data/car/data.json", Directory::Documents}}}, [&] { heard.push_back("packed"); }, blocked);
    // The same call as the first, which fails because the archive does not exist yet. Jobs run in
    // the order they were asked for, so this one finds the archive just packed.
    zip.uncompress({archive, folder}, unpacked, blocked);
    EXPECT_THAT(heard, IsEmpty());
    step();
    EXPECT_THAT(heard, ElementsAre("blocked", "packed", "data.json"));

    // The digest covers the configured prefix followed by the content, not the content alone. The
    // file came out under its bare name, without data/car.
    EXPECT_EQ(*calculateMD5(app, folder / "data.json"), md5Hex(LaunchSettings().digestPrefix + "{}"));
    EXPECT_FALSE(calculateMD5(app, folder / "missing"));
}

}  // namespace
}  // namespace tw::test
