/*
 * Exercises the file layer on real scratch folders: reading, writing and listing, names that try
 * to leave their base folder, replacing a file without losing the old content, and the lock that
 * keeps a second copy out. Failures and slowness are brought in at the single changes to the disk.
 * The lock is met from several sides: the same process, a copy that has only the owner file, a
 * child process, and a folder changed while it is held.
 */
#include "runtime/io/files.h"

#include <fstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/scratch_files.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FilesTest : testing::Test, ScratchFiles {};

TEST_F(FilesTest, WritesReadsListsAndRemoves) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string binary("a\0\xff\r\n", 5);
    EXPECT_FALSE(files.write(document("data/car/b"), binary)) << "its folder is missing";
    ASSERT_TRUE(files.makeFolder(document("data/car/")));
    ASSERT_TRUE(files.write(document("data/car/b"), binary));
    ASSERT_TRUE(files.append(document("data/car/b"), "!"));
    ASSERT_TRUE(files.copy(document("data/car/b"), document("data/car/a")));

    EXPECT_EQ(*files.read(document("data/car/a")), binary + "!");
    // The file now has 6 bytes; one over the limit is refused whole, not cut to 5.
    EXPECT_FALSE(files.read(document("data/car/a"), 5)) << "over the limit";
    EXPECT_FALSE(files.read(document("data")));
    EXPECT_FALSE(files.makeFolder(document("data/car/a")));
    EXPECT_THAT(*files.list(document("data/car")), ElementsAre("a", "b"));

    ASSERT_TRUE(files.replaceMakingFolder(document("data/car/c/d"), "new"));
    EXPECT_EQ(*files.read(document("data/car/c/d")), "new");
    EXPECT_FALSE(files.replaceMakingFolder(document("data/car/a/d"), "new")) << "a file stands where its folder would";

    // remove takes no folder that holds anything; removeTree does, and calls a tree that is
    // already gone a success.
    EXPECT_FALSE(files.remove(document("data")));
    EXPECT_TRUE(files.removeTree(document("data")));
    EXPECT_TRUE(files.removeTree(document("data")));
    EXPECT_THAT(*files.list(document("")), IsEmpty());
}

TEST_F(FilesTest, NothingLeavesItsBaseAndResourcesAreReadOnly) {
    std::ofstream(scratch / "secret") << "kept";
    std::ofstream(scratch / "resource/level") << "kept";
    ASSERT_TRUE(files.makeFolder(document("data")));

    // "data/.." ends at the base itself and is refused as well. The last name holds a zero byte: a
    // system call would stop reading there and act on "data".
    for (const std::string& name : {std::string("../secret"), std::string("data/../../secret"), std::string("data/.."),
                                    (scratch / "secret").string(), std::string("data\0x", 6)}) {
        EXPECT_FALSE(files.resolve(document(name))) << name;
        EXPECT_FALSE(files.write(document(name), "lost")) << name;
        EXPECT_FALSE(files.removeTree(document(name))) << name;
    }
    for (const char* base : {"", ".", "./"}) EXPECT_FALSE(files.removeTree(document(base))) << base;
    EXPECT_TRUE(files.isFolder(document("data")));

    EXPECT_FALSE(files.read("../secret"));
    EXPECT_FALSE(files.write("level", "lost"));
    EXPECT_FALSE(files.remove("level"));
    EXPECT_FALSE(files.emptyFolder(""));
    // Among resources a ".." is allowed as long as the path stays inside.
    EXPECT_EQ(*files.read("sheets/../level"), "kept");
}

TEST_F(FilesTest, LinksAreRemovedButNeverFollowed) {
    std::filesystem::create_directory(scratch / "outside");
    std::ofstream(scratch / "outside/secret") << "kept";
    std::filesystem::create_symlink(scratch / "outside", scratch / "documents/folder");
    std::filesystem::create_symlink(scratch / "outside/secret", scratch / "documents/file");

    for (const char* name : {"folder/secret", "file"}) {
        EXPECT_FALSE(files.read(document(name))) << name;
        EXPECT_FALSE(files.write(document(name), "lost")) << name;
    }
    EXPECT_FALSE(files.makeFolder(document("folder")));
    // With a slash at the end the system would follow the link and reach the folder outside.
    EXPECT_FALSE(files.emptyFolder(document("folder/")));
    // Emptying takes away the links themselves; the file behind them stays.
    EXPECT_TRUE(files.emptyFolder(document("")));

    EXPECT_THAT(*files.list(document("")), IsEmpty());
    EXPECT_EQ(std::filesystem::file_size(scratch / "outside/secret"), 4);
}

TEST_F(FilesTest, AReplaceThatFailsAtAnyChangeKeepsTheOldContent) {
    ASSERT_TRUE(files.write(document("saved"), "old cars"));
    // A replace depends on two changes; whichever fails, the old text stays and no temporary file
    // is left. With the failure set at the third it goes through.
    for (const int failing : {1, 2}) {
        failChange(files, failing);
        EXPECT_FALSE(files.replace(document("saved"), "new cars"));
        EXPECT_EQ(*files.read(document("saved")), "old cars");
        EXPECT_THAT(*files.list(document("")), ElementsAre("saved"));
    }
    failChange(files, 3);
    EXPECT_TRUE(files.replace(document("saved"), "new cars"));
    EXPECT_EQ(*files.read(document("saved")), "new cars");

    failChange(files, 1);
    EXPECT_FALSE(files.write(document("saved"), "in place"));
    // write works on the file itself, so a failure leaves the first 4 of 8 bytes and the old text
    // is lost.
    EXPECT_EQ(*files.read(document("saved")), "in p");
}

// Two writers of one file on a slow disk: each finds its own temporary file where it left it.
TEST_F(FilesTest, WritersThatMeetNeverTakeEachOthersFiles) {
    constexpr int rounds = 20;
    files.setChangeGuard([](Files::Change, const FilePath&) {
        std::this_thread::sleep_for(5ms);
        return Status();
    });
    const auto writer = [&](char letter, int& failures) {
        // letter is copied because the parameter is gone when the thread runs; failures refers to
        // the caller's counter, a separate one for either thread, so they share none.
        return [&, letter] {
            for (int round = 0; round < rounds; ++round) {
                if (!files.replace(document("saved"), std::string(1000, letter))) ++failures;
            }
        };
    };
    int failuresOfA = 0;
    int failuresOfB = 0;
    {
        // The threads are joined at the end of this block, so the counters and the file are read
        // only after both are done.
        const std::jthread a(writer('a', failuresOfA));
        const std::jthread b(writer('b', failuresOfB));
    }
    EXPECT_EQ(failuresOfA + failuresOfB, 0);
    const std::string written = *files.read(document("saved"));
    EXPECT_TRUE(written == std::string(1000, 'a') || written == std::string(1000, 'b')) << written;
    EXPECT_THAT(*files.list(document("")), ElementsAre("saved"));
}

using LockState = FolderLock::State;

LockState stateOf(const Result<FolderLock>& lock) {
    return lock.value().state();
}

TEST_F(FilesTest, ALockHasOneHolderAtATime) {
    auto first = files.lock(document(""));
    ASSERT_EQ(stateOf(first), LockState::Held);
    EXPECT_EQ(stateOf(files.lock(document(""))), LockState::HeldByAnother) << "within this very process";
    *first = FolderLock();
    // The lock is a temporary that ends with this statement, so the next line finds the folder
    // free again.
    EXPECT_EQ(stateOf(files.lock(document(""))), LockState::Held);
    EXPECT_EQ(stateOf(files.lock(document(""))), LockState::Held) << "the last one let go at once";
    EXPECT_FALSE(files.lock({"", Directory::Resource}));
}

// A copy that reaches the folder where the disk takes no locks, from another machine or by another way there, has
// only the owner file to go by: one that holds the disk's lock keeps that file too, and a copy that finds the file
// held stays out, though the disk's lock was free to it.
TEST_F(FilesTest, ACopyWithTheDisksLockAndOneWithoutItKeepEachOtherOut) {
    using namespace std::chrono_literals;
    namespace fs = std::filesystem;
    const fs::path folder = scratch / "documents";
    const OwnerFile::Timing timing{.changeSeen = 300ms, .stale = 1500ms, .look = 10ms};
    {
        const auto held = files.lock(document(""), timing);
        ASSERT_EQ(stateOf(held), LockState::Held);
        EXPECT_EQ(OwnerFile::take(folder, timing).first, LockReply::Busy);
    }
    EXPECT_FALSE(fs::exists(folder / OwnerFile::name)) << "it goes with the lock";
    auto [reply, owner] = OwnerFile::take(folder, timing);
    ASSERT_EQ(reply, LockReply::Granted);
    EXPECT_EQ(stateOf(files.lock(document(""), timing)), LockState::HeldByAnother);
    // Assigning an empty owner lets go. The attempt above must have left no lock of its own
    // behind, or the next one would find the folder taken.
    owner = OwnerFile();
    EXPECT_EQ(stateOf(files.lock(document(""), timing)), LockState::Held);
}

// A process that the game starts, such as a message box, may outlive it; started by a fork alone or by running a
// program.
TEST_F(FilesTest, AChildProcessHoldsNothingOfALock) {
    // A fork copies the parent's open descriptors, while running a program closes those marked
    // close-on-exec, so a lock could stay behind in the one case and not in the other.
    for (const bool runsAProgram : {false, true}) {
        auto held = files.lock(document(""));
        ASSERT_EQ(stateOf(held), LockState::Held);
        // The child reads from this pipe and so lives until the parent closes the writing end.
        int end[2];
        int started[2];  // closed in the child once it runs, by a program that it runs or by itself
        ASSERT_EQ(::pipe(end), 0);
        ASSERT_EQ(::pipe2(started, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(end[1]);
            // The program closes started by its close-on-exec flag and waits on the pipe as its
            // standard input; without one, the child closes and reads for itself.
            if (runsAProgram) {
                ::dup2(end[0], STDIN_FILENO);
                ::execlp("cat", "cat", nullptr);
            }
            ::close(started[1]);
            char byte = 0;
            std::ignore = ::read(end[0], &byte, 1);
            ::_exit(0);
        }
        ::close(end[0]);
        ::close(started[1]);
        char byte = 0;
        // Zero bytes means that no writing end is left open, so the child is up before the lock is
        // let go. The parent has closed its own end first, or this would wait forever.
        ASSERT_EQ(::read(started[0], &byte, 1), 0);
        ::close(started[0]);
        *held = FolderLock();
        EXPECT_EQ(stateOf(files.lock(document(""))), LockState::Held)
            << "while the child lives on, run " << runsAProgram;
        ::close(end[1]);
        ::waitpid(child, nullptr, 0);
    }
}

// Whatever stands in the folder, or is done to it while a copy holds it, a second copy is kept out.
TEST_F(FilesTest, NothingInTheFolderLetsASecondHolderIn) {
    namespace fs = std::filesystem;
    const fs::path lockFile = scratch / "documents" / Files::lockFileName;
    const auto makeFile = [](const fs::path& path) { std::ofstream(path) << ""; };
    struct Sidestep {
        const char* what;
        std::function<void()> before;
        std::function<void()> whileHeld;
    };
    const Sidestep sidesteps[] = {
        {"nothing there", [] {}, [] {}},
        {"a folder", [&] { fs::create_directory(lockFile); }, [] {}},
        {"a link to nowhere", [&] { fs::create_symlink(scratch / "nowhere", lockFile); }, [] {}},
        {"a link to a file",
         [&] {
             makeFile(scratch / "elsewhere");
             fs::create_symlink(scratch / "elsewhere", lockFile);
         },
         [] {}},
        {"a file nobody may open",
         [&] {
             makeFile(lockFile);
             fs::permissions(lockFile, fs::perms::none);
         },
         [] {}},
        {"removed while held", [&] { makeFile(lockFile); }, [&] { fs::remove(lockFile); }},
        {"replaced while held", [&] { makeFile(lockFile); },
         [&] {
             // The new file has the old name but is another file to the system, so a lock on the
             // first alone would not keep anyone off it.
             fs::remove(lockFile);
             makeFile(lockFile);
         }},
    };
    for (const auto& [what, before, whileHeld] : sidesteps) {
        // Removes a link itself and not its target, hence the second removal; what is missing is
        // no error.
        fs::remove_all(lockFile);
        fs::remove_all(scratch / "elsewhere");
        before();
        auto first = files.lock(document(""));
        whileHeld();
        EXPECT_EQ(stateOf(first), LockState::Held) << what;
        EXPECT_EQ(stateOf(files.lock(document(""))), LockState::HeldByAnother) << what;
        *first = FolderLock();
        EXPECT_EQ(stateOf(files.lock(document(""))), LockState::Held) << what << ", once the first has let go";
    }
}

// A network disk locks a folder for its own machine alone, and a file for all. A disk that locks neither leaves two
// copies free to write over each other's cars, unless nobody can write there at all.
TEST(FolderLocks, AreSettledByWhatTheDiskAnswers) {
    using enum LockReply;
    struct Case {
        LockReply onFolder;
        LockReply onFile;
        bool writable;
        LockState state;
    };
    // One Busy settles it for another holder; otherwise one Granted is enough. Only when both
    // refuse does writable matter: true gives Refused, false ReadOnly.
    for (const auto& [onFolder, onFile, writable, state] : {
             Case{Granted, Granted, true, LockState::Held},
             Case{Granted, Refused, true, LockState::Held},
             Case{Granted, Refused, false, LockState::Held},
             Case{Refused, Granted, true, LockState::Held},
             Case{Granted, Busy, true, LockState::HeldByAnother},
             Case{Busy, Granted, true, LockState::HeldByAnother},
             Case{Busy, Refused, true, LockState::HeldByAnother},
             Case{Refused, Busy, false, LockState::HeldByAnother},
             Case{Refused, Refused, true, LockState::Refused},
             Case{Refused, Refused, false, LockState::ReadOnly},
         }) {
        EXPECT_EQ(FolderLock::settle(onFolder, onFile, writable), state)
            << static_cast<int>(onFolder) << static_cast<int>(onFile) << writable;
    }
}

TEST(FileNames, TellSafeNamesFromTraps) {
    // Dots within a name are allowed: only a whole part that is "." or ".." is a trap.
    for (const char* safe : {"a", "free_1-x/thumb.png", "..a/b..", "bil/å.png"})
        EXPECT_TRUE(isSafeRelativePath(safe)) << safe;
    // An empty part, a backslash or a control character is refused too, and so is "a/../b",
    // although it stays inside.
    for (const char* trap : {"", ".", "..", "/a", "a/", "a//b", "a/../b", "a/./b", "a\\b", "a\nb", "a\x7f"}) {
        EXPECT_FALSE(isSafeRelativePath(trap)) << trap;
    }
    EXPECT_FALSE(isPlainName("a/b"));
}

}  // namespace
}  // namespace tw::test
