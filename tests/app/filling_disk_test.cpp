#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "app/scenes/front_scene_test.h"
#include "runtime/host/shader_cache.h"
#include "support/stand_in.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

/// Something that writes to the disk, done once the disk has filled.
struct Deed {
    std::string name;
    std::string script;
    uint64_t roomLeft = 0;  ///< bytes
};

void PrintTo(const Deed& deed, std::ostream* out) {
    *out << deed.name;
}

const std::string goAndWait = pressGo + "wait 2000\n";

const Deed deeds[] = {
    {"AFreeCarSaved", buildAFreeCar + goAndWait, 16 << 10},
    {"AReadyMadeCarBuiltAndSaved",
     R"(open draw courseName=51 dataPath=assets/course/51/data.json
        wait 3000
        drag @levels/blocks/images/blocks/blocks-car 1520,1350
        wait 800
        drag @levels/blocks/images/equips/equips-tire 914,1506
        wait 800
        drag @levels/blocks/images/equips/equips-tire 1418,1506
        wait 800
        drag @levels/blocks/images/pasters/pasters-character 1223,1235
        wait 800
        drag @levels/blocks/images/pasters/pasters-mix 1613,1427
        wait 2000
        )" +
         goAndWait},
    {"ALevelWon",
     R"(open level_select dataPath=data/first
        until scene app.ui.scene_level_select
        wait 600
        tap 230,830
        until scene app.ui.scene_build
        wait 2500
        down 1 1900,2000
        until image success-10
        up 1
        wait 2500
        tap @success-3
        until scene app.ui.scene_level_select
        wait 1000)"},
    {"ACarWatchedAndDeletedInTheGallery",
     R"(open gallery
        wait 1600
        tap @thumb
        wait 2000
        tap @ui7-icon-x
        wait 600
        tap @ui2-delete-1
        wait 300
        tap @ui2-delete-1
        wait 500
        tap @ui2-delete-2
        wait 1000)"},
};

/// The game on a small disk that fills once it has started, with room enough at the start for the graphics driver to
/// keep its compiled shaders there. The disk is a memory file system in a mount namespace of the test's own, which
/// takes root.
class FillingDisk : public FrontSceneTest, public testing::WithParamInterface<Deed> {
protected:
    void SetUp() override {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            GTEST_SKIP() << "no mount namespace can be made here: " << std::strerror(errno);
        }
        fs::create_directory(disk_);
        if (::mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=80m") != 0) {
            GTEST_SKIP() << "no file system can be mounted here: " << std::strerror(errno);
        }
        mounted_ = true;
        options.game.data = disk_ / "data";
        options.render = true;  // every frame that changes, as in a window
    }

    ~FillingDisk() override {
        quit();
        if (mounted_) ::umount2(disk_.c_str(), MNT_DETACH);
    }

    void fillLeaving(uint64_t bytes) {
        ASSERT_GT(freeRoom(), bytes);
        const int filler = ::open((disk_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(filler, 0);
        // The graphics driver's threads may write into their cache on this disk meanwhile: measure again and fill
        // what is left, until the filler fits.
        int failed = ENOSPC;
        for (int attempt = 0; attempt < 20 && failed == ENOSPC; ++attempt) {
            const uint64_t free = freeRoom();
            if (free <= bytes) {
                failed = 0;
                break;
            }
            struct stat held{};
            ASSERT_EQ(::fstat(filler, &held), 0);
            failed = ::posix_fallocate(filler, 0, held.st_size + static_cast<off_t>(free - bytes));
        }
        ::close(filler);
        EXPECT_EQ(failed, 0);
    }

    uint64_t freeRoom() const {
        struct statvfs room{};
        return ::statvfs(disk_.c_str(), &room) == 0 ? uint64_t{room.f_bavail} * room.f_frsize : 0;
    }

    size_t storageAlerts() {
        return std::ranges::count(engine().desktop.alerts(), std::string("Not enough storage."), &Alert::message);
    }

private:
    fs::path disk_ = scratch / "disk";
    bool mounted_ = false;
};

TEST_P(FillingDisk, TellsOfWhatItCannotWriteAndKeepsWhatWasSaved) {
    ASSERT_TRUE(play(settle));
    ASSERT_TRUE(fs::is_regular_file(*options.game.data / "caches/shaders" / shaderCacheIndex))
        << "the graphics driver keeps no shaders on this disk";
    saveCars({"first"});
    const FolderContents before = contentsOf(documents());
    ASSERT_NO_FATAL_FAILURE(fillLeaving(GetParam().roomLeft));

    ASSERT_TRUE(play(GetParam().script));
    EXPECT_GE(storageAlerts(), 1u);
    EXPECT_TRUE(contentsOf(documents()) == before) << "a write that failed left something behind";
}

INSTANTIATE_TEST_SUITE_P(InPlay, FillingDisk, testing::ValuesIn(deeds),
                         [](const auto& deed) { return deed.param.name; });

}  // namespace
}  // namespace tw::test
