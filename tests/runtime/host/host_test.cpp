/*
 * Checks what joins the engine to the desktop: how many steps a frame owes, how message text is
 * wrapped, where resources and the shader cache go, and what may be saved or opened. Plain
 * decisions are fed with tables of cases. The cache tests also use real files and threads, since
 * they ask the kernel about a file's blocks and a thread's state, policy and priority.
 */
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/host/desktop.h"
#include "runtime/host/frame_pacer.h"
#include "runtime/host/resource_folder.h"
#include "runtime/host/shader_cache.h"
#include "support/engine_test.h"

namespace tw::test {
namespace {

using Host = EngineTest;

TEST(FramePacing, GivesSixtyStepsASecondAtAnyDisplayRate) {
    for (const int rate : {30, 50, 60, 75, 144}) {
        FramePacer pacer;
        int steps = 0;
        // At 30 frames a second a frame lasts 33.3 ms and owes two steps on average; at 144 some
        // frames owe none, and the remainder has to be carried over. Ten seconds must give exactly
        // 600.
        for (int frame = 0; frame < 10 * rate; ++frame) steps += pacer.stepsDue(1000.0ms / rate);
        EXPECT_EQ(steps, 600) << rate;
    }
}

TEST(FramePacing, RidesOutJitterAndLetsAStallGo) {
    FramePacer pacer;
    for (int frame = 0; frame < 100; ++frame) ASSERT_EQ(pacer.stepsDue(stepTime + (frame % 2 ? 1ms : -1ms)), 1);
    EXPECT_EQ(pacer.stepsDue(5s), FramePacer::maxCatchUp);
    // The stall is worth about 300 steps; what goes beyond maxCatchUp is dropped, not kept for the
    // following frames.
    EXPECT_EQ(pacer.stepsDue(0ms), 0);
}

// A message box is as wide as its longest line, and breaks none itself.
TEST(MessageBoxes, BreakTheirTextIntoLinesThatFit) {
    struct Case {
        std::string_view text;
        // Counted in characters, not bytes: four of the two-byte letters below fit into 4 columns.
        size_t columns;
        std::string_view lines;
    };
    for (const auto& [text, columns, lines] : {
             // "on /a/very/" would fit into 12 columns, but a word too long for one line starts a
             // line of its own. It is broken after a slash inside it, else at the width; the
             // leading slash of "/abcdefgh" is no such place. Runs of blanks shrink to one.
             Case{"short", 20, "short"},
             Case{"", 20, ""},
             Case{"the quick brown fox jumps", 10, "the quick\nbrown fox\njumps"},
             Case{"kept\nlines  and blanks\n", 20, "kept\nlines and blanks\n"},
             Case{"on /a/very/long/path/name now", 12, "on\n/a/very/\nlong/path/\nname now"},
             Case{"abcdefghij", 4, "abcd\nefgh\nij"},
             Case{"/abcdefgh", 4, "/abc\ndefg\nh"},
             Case{"\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4 \xc3\xb6", 4, "\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\n\xc3\xb6"},
             Case{"\xc3\xa4\xc3\xa4\xc3\xa4", 2, "\xc3\xa4\xc3\xa4\n\xc3\xa4"},
         }) {
        EXPECT_EQ(wrapped(text, columns), lines) << text;
    }
}

TEST(ResourceFolder, IsBesideTheProgramElseWhereAnInstallPutIt) {
    const ScratchFolder prefix;
    const auto program = prefix / "bin";
    const auto installed = prefix / "share/games/tumblewheels";
    const auto find = [&] { return findResourceFolder(program, "../share/games/tumblewheels"); };
    std::filesystem::create_directories(program);
    EXPECT_EQ(find(), program) << "with neither";
    std::filesystem::create_directories(installed / "assets");
    // Paths compare by their text, so the ".." of the given folder must be resolved away in the
    // answer.
    EXPECT_EQ(find(), installed);
    std::filesystem::create_directories(program / "assets");
    EXPECT_EQ(find(), program) << "a build folder beside an install";
}

// The driver's cache writes through mapped memory, and on a disk without room for it the game dies of a bus error.
TEST(ShaderCachePlace, IsOffWhereItsDiskIsNearlyFullOrCannotBeWritten) {
    struct Case {
        bool userChose;
        // Exactly shaderCacheRoom is enough, one less is not, and no value at all counts as too
        // little. The user's own choice goes before both.
        std::optional<uint64_t> room;
        ShaderCache place;
    };
    constexpr uint64_t kilobyte = 1024;
    for (const auto& [userChose, room, place] : {
             Case{false, shaderCacheRoom, ShaderCache::InTheFolder},
             Case{false, uint64_t{1} << 40, ShaderCache::InTheFolder},
             Case{false, shaderCacheRoom - 1, ShaderCache::Off},
             Case{false, 16 * kilobyte, ShaderCache::Off},
             Case{false, 0, ShaderCache::Off},
             Case{false, std::nullopt, ShaderCache::Off},
             Case{true, 16 * kilobyte, ShaderCache::AsTheUserSays},
             Case{true, std::nullopt, ShaderCache::AsTheUserSays},
             Case{true, shaderCacheRoom, ShaderCache::AsTheUserSays},
         }) {
        EXPECT_EQ(chooseShaderCache(userChose, room), place) << userChose << " " << room.value_or(-1);
    }
}

/// Whether every byte of the file has its room on the disk.
bool hasItsRoom(const std::filesystem::path& file) {
    struct stat status{};
    // stat counts blocks in units of 512 bytes whatever the disk's own block size; a file with
    // holes has fewer than its length needs.
    return ::stat(file.c_str(), &status) == 0 && status.st_blocks * 512 >= status.st_size;
}

// A page of the mapped index that had no room would kill the game once the disk filled: the index that an earlier
// start left sized but empty, as the driver leaves it, gets its room and keeps what it holds.
TEST(ShaderCachePlace, TheIndexHasItsRoomBeforeTheDriverMapsIt) {
    const ScratchFolder folder;
    const std::filesystem::path index = folder / shaderCacheIndex;
    ASSERT_TRUE(reserveShaderCacheIndex(folder.path()));
    EXPECT_EQ(std::filesystem::file_size(index), shaderCacheIndexBytes);
    EXPECT_TRUE(hasItsRoom(index));

    // Cutting to zero gives the reserved blocks back, so after the four bytes written next the
    // regrown rest is only a hole.
    std::filesystem::resize_file(index, 0);
    {
        std::ofstream(index) << "size";
    }
    std::filesystem::resize_file(index, shaderCacheIndexBytes);
    ASSERT_FALSE(hasItsRoom(index)) << "this disk gives room to files that are only sized";
    ASSERT_TRUE(reserveShaderCacheIndex(folder.path()));
    EXPECT_TRUE(hasItsRoom(index));
    std::string start(4, '\0');
    std::ifstream(index).read(start.data(), 4);
    EXPECT_EQ(start, "size");

    // A folder under the index's name makes creating the file fail even for root, whom permissions
    // would not stop.
    std::filesystem::remove(index);
    std::filesystem::create_directory(index);
    EXPECT_FALSE(reserveShaderCacheIndex(folder.path())) << "where no index can be made";
}

TEST_F(Host, PhotosNeverReplaceEachOther) {
    const FilePath picture{"car.png", Directory::Temporary};
    ASSERT_TRUE(engine.files.write(picture, "pixels"));
    EXPECT_TRUE(engine.desktop.saveToPhotoLibrary(picture));
    EXPECT_TRUE(engine.desktop.saveToPhotoLibrary(picture));
    EXPECT_FALSE(engine.desktop.saveToPhotoLibrary({"missing.png", Directory::Temporary}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch / "photos"), {}), 2);
}

TEST_F(Host, OnlyWebAddressesAreOpened) {
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:x", "http://a b", ""}) {
        EXPECT_EQ(engine.desktop.openUrl(address).error().reason, "only web addresses can be opened") << address;
    }
}

/// A thread named as Mesa names the writers of its cache, which works while `busy` holds and then rests.
class StandInWriter {
public:
    StandInWriter() {
        thread_ = std::jthread([this](const std::stop_token& stop) {
            pthread_setname_np(pthread_self(), "test:disk$0");
            const sched_param plain{};
            pthread_setschedparam(pthread_self(), SCHED_BATCH, &plain);  // as the driver leaves them
            setpriority(PRIO_PROCESS, 0, 19);
            // Set last: the constructor waits for it, so name, policy and priority are in place
            // once it returns.
            id_ = gettid();
            // Spins without sleeping, so the kernel does not show the thread as waiting while it
            // is busy.
            while (busy_ && !stop.stop_requested()) {
            }
            std::unique_lock held(lock_);
            // The condition is never true, so only the stop request from the jthread's destructor
            // ends the wait.
            woken_.wait(held, stop, [] { return false; });
        });
        while (id_ == 0) std::this_thread::yield();
    }

    void rest() { busy_ = false; }
    pid_t id() const { return id_; }

private:
    std::atomic<pid_t> id_ = 0;
    std::atomic<bool> busy_ = true;
    std::mutex lock_;
    std::condition_variable_any woken_;
    // Declared last, so it is destroyed first: it stops and joins the thread while the lock and
    // the condition it uses still exist.
    std::jthread thread_;
};

TEST(ShaderCacheWriters, AreIdleOnlyOnceTheyWaitAndAreHurriedToTheGamesPriority) {
    const auto writers = shaderCacheWriters();
    StandInWriter writer;
    EXPECT_FALSE(writers->areIdle()) << "one is working";
    writer.rest();
    bool idle = false;
    // After rest() the thread needs a moment to fall asleep, so the question is repeated for about
    // a second, 200 times 5 ms.
    for (int tries = 0; tries < 200 && !idle; ++tries) {
        std::this_thread::sleep_for(5ms);
        idle = writers->areIdle();
    }
    EXPECT_TRUE(idle);

    writers->hurry();
    EXPECT_EQ(sched_getscheduler(writer.id()), SCHED_OTHER);
    if (geteuid() == 0) {  // others may not raise a priority
        EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(writer.id())), getpriority(PRIO_PROCESS, 0));
    }
}

}  // namespace
}  // namespace tw::test
