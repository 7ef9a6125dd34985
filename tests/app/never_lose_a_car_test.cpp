#include "app/scenes/front_scene_test.h"
#include "car/document/data_loader.h"
#include "car/record/build_record.h"
#include "runtime/render/png_codec.h"
#include "support/stand_in.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

/// Something that a child does to her cars.
struct Deed {
    std::string name;
    std::string approach;  ///< a script that leads up to it
    std::string act;       ///< and one that does it
    Names listedAfter;     ///< "new" stands for a car that was not there before
};

void PrintTo(const Deed& deed, std::ostream* out) {
    *out << deed.name;
}

const Names listedBefore{"first", "second"};

const Deed deeds[] = {
    {"Save", buildAFreeCar, pressGo, {"first", "second", "new"}},
    {"Edit",
     "open draw courseName=free dataPath=data/first/data.json\nwait 2500\ntap @next.png\nwait 1200",
     pressGo,
     {"second", "new"}},
    {"Delete", "open gallery\nwait 1600\ntap @ui2-delete-1\nwait 300", "tap @ui2-delete-1", {"second"}},
    {"Download",
     "open webview\nuntil image 1/thumb.png\nwait 1600\ntap @1/thumb.png\nwait 700",
     "tap @ui7-icon-3-3",
     {"first", "second", "new"}},
};

/// Whatever befalls the disk during a deed, the next start finds the cars as they were before it or after it.
class NeverLoseACar : public FrontSceneTest, public testing::WithParamInterface<Deed> {
protected:
    NeverLoseACar() {
        options.game.server = server_.url();
        FolderContents shared = contentsOf(buildFolder() / "assets/course/3");
        shared["record.json"] = car::encodeBuildRecord({});
        server_.publish(1, shared);
    }
    ~NeverLoseACar() override { quit(); }

    /// From a fresh install with two cars, does the deed, and then starts again, which clears away retired cars.
    /// The guard sees the changes of both.
    void perform(const Files::ChangeGuard& guard) {
        startOn(scratch / fmt::format("run-{}", ++runs_));
        saveCars(listedBefore);
        safeCar_ = contentsOf(documents() / "data/first");
        ASSERT_TRUE(play(GetParam().approach));

        engine().files.setChangeGuard(guard);
        ASSERT_TRUE(play(GetParam().act));
        do {
            ASSERT_TRUE(play("wait 1500"));
        } while (engine().http.busy());

        restart();
        engine().files.setChangeGuard(guard);
        ASSERT_TRUE(play("until scene app.ui.scene_home"));
    }

    /// Starts the game on a data folder, checks that every listed car is whole and that no other folder is left, and
    /// answers their names.
    Names carsFoundOn(const fs::path& data) {
        startOn(data);
        EXPECT_TRUE(play("open gallery\nwait 100"));
        Names names;
        Names folders;
        for (const auto& entry : car::SavedCars(engine().files).entries()) {
            const bool isOld = std::ranges::count(listedBefore, entry.name) > 0;
            names.push_back(isOld ? entry.name : "new");
            folders.push_back(entry.name);
            expectLoads(entry.name);
            EXPECT_TRUE(isOld ? contentsOf(documents() / "data" / entry.name) == safeCar_ : hasRecord(entry.name));
        }
        EXPECT_THAT(engine().files.list(car::savedCarsFolder()).valueOr({}),
                    testing::UnorderedElementsAreArray(folders));
        return names;
    }

    /// And again where the list has gone, which is then made anew from the folders: once the first start has
    /// settled what the kill left, and on a copy of the disk as the kill left it. Its order is not checked: it comes
    /// from the times of the files, which a copy does not keep.
    /// Takes the path by value, as a start changes the one that it may refer to.
    void expectBeforeOrAfter(const fs::path data) {
        const auto beforeOrAfter = testing::AnyOf(testing::UnorderedElementsAreArray(listedBefore),
                                                  testing::UnorderedElementsAreArray(GetParam().listedAfter));
        const fs::path unlisted = data.string() + " unlisted";
        fs::create_directory(unlisted);
        fs::copy(data / "documents", unlisted / "documents", fs::copy_options::recursive);
        fs::remove(unlisted / "documents" / OwnerFile::name);  // where the game still holds the disk, it names this one
        fs::remove(unlisted / "documents" / storedFiles::savedCars);
        EXPECT_THAT(carsFoundOn(unlisted), beforeOrAfter) << "made anew at the first start";

        EXPECT_THAT(carsFoundOn(data), testing::AnyOf(listedBefore, GetParam().listedAfter));
        fs::remove(data / "documents" / storedFiles::savedCars);
        EXPECT_THAT(carsFoundOn(data), beforeOrAfter) << "made anew after a start";
    }

private:
    void startOn(fs::path data) {
        options.game.data = std::move(data);
        restart();
    }

    void expectLoads(const std::string& name) {
        const auto folder = car::CarFolder::saved(name);
        EXPECT_TRUE(shows(folder.thumb().name));
        EXPECT_TRUE(readPng(engine().files, folder.body()));
        const auto loaded = car::load(app(), engine().stage, folder.document());
        EXPECT_TRUE(loaded && !(*loaded)->parts().empty());
    }

    bool hasRecord(const std::string& name) {
        return bool(car::readBuildRecord(engine().files, car::CarFolder::saved(name).record()));
    }

    StandIn server_;
    FolderContents safeCar_;
    int runs_ = 0;
};

// A copy of the disk, taken at a change, is just what a kill at that moment would leave: nothing later reaches it.
// Only the documents are copied. They are all that a kill can leave in a state of its own: the start empties the
// temporary folder, the caches hold nothing that cannot be made again, and threads of the graphics driver write
// into them at any moment, even while a copy is taken.
TEST_P(NeverLoseACar, WhereverTheGameIsKilled) {
    std::vector<fs::path> disks;
    const auto copyDisk = [&](std::string_view moment, const FilePath& file) {
        const auto name = fmt::format("{} {} {}", disks.size(), moment, fs::path(file.name).filename().string());
        fs::create_directory(disks.emplace_back(scratch / name));
        fs::copy(*options.game.data / "documents", disks.back() / "documents", fs::copy_options::recursive);
        // It names this process, which lives on; a killed game's names one that is gone, and the next start on this
        // machine removes it at once.
        fs::remove(disks.back() / "documents" / OwnerFile::name);
    };
    std::optional<FilePath> justWritten;
    ASSERT_NO_FATAL_FAILURE(perform([&](Files::Change change, const FilePath& file) {
        if (const auto written = std::exchange(justWritten, std::nullopt)) {
            copyDisk("amid", *written);
            const fs::path torn = disks.back() / "documents" / written->name;
            fs::resize_file(torn, fs::file_size(torn) / 2);
        }
        copyDisk("before", file);
        if (change == Files::Change::Write && file.base == Directory::Documents) justWritten = file;
        return Status();
    }));
    ASSERT_EQ(carsFoundOn(*options.game.data), GetParam().listedAfter);

    RecordProperty("kills", static_cast<int>(disks.size()));
    for (const fs::path& disk : disks) {
        SCOPED_TRACE(disk.filename());
        expectBeforeOrAfter(disk);
    }
}

// It stays full, through the next start too. Only removing still works.
TEST_P(NeverLoseACar, WheneverTheDiskFillsUp) {
    int room = 0;
    for (bool filled = true; filled && !HasFailure(); ++room) {
        SCOPED_TRACE(fmt::format("room for {} changes", room));
        int changes = 0;
        perform([&](Files::Change change, const FilePath&) {
            return change == Files::Change::Remove || ++changes <= room ? Status() : failure("the disk is full");
        });
        filled = changes > room;
        expectBeforeOrAfter(*options.game.data);
    }
    RecordProperty("fills", room - 1);
    EXPECT_EQ(carsFoundOn(*options.game.data), GetParam().listedAfter);
}

INSTANTIATE_TEST_SUITE_P(, NeverLoseACar, testing::ValuesIn(deeds), testing::PrintToStringParamName());

}  // namespace
}  // namespace tw::test
