#include "runtime/io/owner_file.h"

#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/paths.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A process number that nothing has now: that of a child that has ended.
int goneProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

/// Touches a file as its holder on another machine would, dating each touch by a clock that runs `behind` this
/// machine's, until it goes.
class ForeignHolder {
public:
    ForeignHolder(fs::path file, std::chrono::seconds behind)
        : thread_([file = std::move(file), behind](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  std::error_code ignored;
                  fs::last_write_time(file, fs::file_time_type::clock::now() - behind, ignored);
                  std::this_thread::sleep_for(20ms);
              }
          }) {}

private:
    std::jthread thread_;
};

struct OwnerFileTest : testing::Test {
    OwnerFileTest() {
        timing.watching = [this] { ++watched; };
    }

    /// Leaves a file of another's, dated `dated` from now.
    void leave(const std::string& text, std::chrono::seconds dated = {}) const {
        fs::remove(file);
        std::ofstream(file) << text;
        fs::last_write_time(file, fs::file_time_type::clock::now() + dated);
    }
    std::string left() const {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    struct Start {
        LockReply reply;
        OwnerFile owner;
        Clock::duration took;
    };
    Start start() const {
        const auto began = Clock::now();
        auto [reply, owner] = OwnerFile::take(folder.path(), timing);
        return {reply, std::move(owner), Clock::now() - began};
    }
    std::string with(const std::function<void(LockOwner&)>& change) const {
        LockOwner owner = LockOwner::self();
        change(owner);
        return owner.text() + "\n";
    }

    ScratchFolder folder;
    fs::path file = folder / OwnerFile::name;
    int watched = 0;
    OwnerFile::Timing timing{.refresh = 20ms, .changeSeen = 300ms, .stale = 1500ms, .look = 10ms};
};

// What a copy that was stopped, or one that still runs, leaves on this machine: the process it names tells at once.
TEST_F(OwnerFileTest, AFileOfThisMachineIsJudgedByTheProcessItNames) {
    const std::string self = LockOwner::self().text() + "\n";
    struct Case {
        const char* what;
        std::string text;
        LockReply reply;
    };
    const Case cases[] = {
        {"this very process", self, LockReply::Busy},
        {"a process that is gone", with([](LockOwner& o) { o.pid = goneProcess(); }), LockReply::Granted},
        {"a number used again by another process", with([](LockOwner& o) { ++o.started; }), LockReply::Granted},
    };
    for (const auto& [what, text, reply] : cases) {
        leave(text);
        {
            auto [answer, owner] = OwnerFile::take(folder.path(), timing);
            EXPECT_EQ(answer, reply) << what;
            EXPECT_EQ(left(), answer == LockReply::Granted ? self : text) << what;
        }
        EXPECT_EQ(watched, 0) << what << ": nothing to wait for";
        EXPECT_EQ(fs::exists(file), reply != LockReply::Granted) << what << ": one that was taken goes with its holder";
        fs::remove(file);
    }
    {
        auto taken = OwnerFile::take(folder.path(), timing);
        ASSERT_EQ(taken.first, LockReply::Granted);
        leave(with([](LockOwner& o) { o.pid = goneProcess(); }));
    }
    EXPECT_TRUE(fs::exists(file)) << "one taken by another meanwhile stays";
    fs::remove(file);
    EXPECT_TRUE(fs::is_empty(folder.path())) << "nothing is left beside it";
}

// Whatever it names, a file that this machine cannot judge by its process is held while somebody refreshes it,
// whatever its dates say, and is stale once nobody does: at once where the disk dates it long before now, and
// otherwise once it has stood still for the whole time.
TEST_F(OwnerFileTest, AnyOtherFileIsHeldWhileItChangesAndStaleOnceItStops) {
    timing.clockFile = folder / "clock";
    const std::string self = LockOwner::self().text() + "\n";
    struct Case {
        const char* what;
        std::string text;
        std::chrono::seconds dated;
    };
    const Case cases[] = {
        {"a process of another machine, long gone", with([](LockOwner& o) { o.host += "-x"; }), -120s},
        {"a process of another machine, just gone", with([](LockOwner& o) { o.host += "-x"; }), 0s},
        {"one dated in the future", with([](LockOwner& o) { o.host += "-x"; }), 3600s},
        {"one of a machine of the same name that started again", with([](LockOwner& o) { o.boot = "b"; }), 0s},
        // As in a sandbox: its pid may be that of a live process here, or of none.
        {"one of another space of process ids", with([](LockOwner& o) { o.pidSpace = "1"; }), 0s},
        {"one of a process that could not tell its space", with([](LockOwner& o) { o.pidSpace = "-"; }), 0s},
        {"a file just made, not yet written", "", 0s},
        {"a file of nonsense", "1 2 3", -120s},
    };
    for (const auto& [what, text, dated] : cases) {
        SCOPED_TRACE(what);
        leave(text, dated);
        {
            const Start taken = start();
            EXPECT_EQ(taken.reply, LockReply::Granted);
            EXPECT_EQ(left(), self);
            if (dated <= -timing.stale) {
                EXPECT_GE(taken.took, timing.changeSeen);
                EXPECT_LT(taken.took, timing.stale) << "the disk's dates tell that it has stood still long enough";
            } else {
                EXPECT_GE(taken.took, timing.stale);
            }
        }
        EXPECT_FALSE(fs::exists(file)) << "one that was taken goes with its holder";

        // Dated by a clock five minutes behind ours, as if ours ran ahead.
        leave(text, dated);
        {
            const ForeignHolder holder(file, 300s);
            EXPECT_EQ(start().reply, LockReply::Busy);
        }
        EXPECT_EQ(left(), text);
    }
    EXPECT_EQ(watched, 2 * static_cast<int>(std::size(cases)));
}

// Where the start may not read the file, as one of another user's.
TEST_F(OwnerFileTest, AFileThatCannotBeReadIsHeldWhileItChangesAndStaleOnceItStops) {
    fs::permissions(folder.path(), fs::perms::all);
    // Exit code 0 for a grant, 1 where it is busy.
    const auto startElsewhere = [&] {
        const pid_t child = ::fork();
        if (child == 0) {
            // Nobody else can keep the superuser from reading a file.
            if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
            auto [reply, owner] = OwnerFile::take(folder.path(), timing);
            const int code = reply == LockReply::Granted ? 0 : reply == LockReply::Busy ? 1 : 2;
            owner = OwnerFile();
            ::_exit(code);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const std::string text = with([](LockOwner& o) { o.host += "-x"; });
    leave(text);
    fs::permissions(file, fs::perms::none);
    {
        const ForeignHolder holder(file, 0s);
        EXPECT_EQ(startElsewhere(), 1);
    }
    EXPECT_EQ(left(), text);
    EXPECT_EQ(startElsewhere(), 0);
    EXPECT_FALSE(fs::exists(file)) << "taken, and gone with its holder";
}

TEST_F(OwnerFileTest, ItsHolderKeepsItFreshAndTakesItAwayAtItsEnd) {
    auto [reply, owner] = OwnerFile::take(folder.path(), timing);
    ASSERT_EQ(reply, LockReply::Granted);
    const auto made = fs::last_write_time(file);
    std::this_thread::sleep_for(10 * timing.refresh);
    EXPECT_GT(fs::last_write_time(file), made);
    const auto began = Clock::now();
    owner = OwnerFile();
    EXPECT_LT(Clock::now() - began, 1s) << "its refresh stops at once";
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(OwnerFileTest, IsRefusedWhereNoSuchFileCanBeMade) {
    fs::create_directory(file);
    EXPECT_EQ(OwnerFile::take(folder.path(), timing).first, LockReply::Refused) << "a folder in its place";
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(OwnerFile::take(folder / "missing", timing).first, LockReply::Refused);
}

/// Runs `body` in a process of a space of process ids of its own, with a process table of its own as a sandbox
/// has, and answers its exit code; 77 where no such space can be made here.
int inAnotherPidSpace(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWPID | CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            ::_exit(77);
        }
        const pid_t first = ::fork();
        if (first == 0) {
            if (::mount("proc", "/proc", "proc", 0, nullptr) != 0) ::_exit(77);
            ::_exit(body());
        }
        int status = 0;
        ::waitpid(first, &status, 0);
        ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 78);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Copies in two such spaces, started as sandboxed launchers start programs, each see a number of the other's that
// may be that of a live process of their own, or of none.
TEST_F(OwnerFileTest, CopiesInTwoSpacesOfProcessIdsKeepEachOtherOut) {
    int ended[2];
    int held[2];
    ASSERT_EQ(::pipe(ended), 0);
    ASSERT_EQ(::pipe(held), 0);
    std::thread holder([&] {
        const int code = inAnotherPidSpace([&] {
            auto [reply, owner] = OwnerFile::take(folder.path(), timing);
            if (reply != LockReply::Granted) return 1;
            std::ignore = ::write(held[1], "h", 1);
            char end = 0;
            std::ignore = ::read(ended[0], &end, 1);
            return 0;
        });
        if (code != 0) std::ignore = ::write(held[1], code == 77 ? "x" : "f", 1);
    });
    char answer = 0;
    ASSERT_EQ(::read(held[0], &answer, 1), 1);
    if (answer != 'h') {
        holder.join();
        if (answer == 'x') GTEST_SKIP() << "no space of process ids can be made here";
        FAIL() << "a copy in a space of its own could not take the file";
    }
    EXPECT_THAT(left(), testing::StartsWith("1 ")) << "the first process of its space, as ours is";
    EXPECT_EQ(OwnerFile::take(folder.path(), timing).first, LockReply::Busy) << "from outside";
    std::ignore = ::write(ended[1], "e", 1);
    holder.join();
    EXPECT_FALSE(fs::exists(file));

    auto [reply, owner] = OwnerFile::take(folder.path(), timing);
    ASSERT_EQ(reply, LockReply::Granted);
    EXPECT_EQ(
        inAnotherPidSpace([&] { return OwnerFile::take(folder.path(), timing).first == LockReply::Busy ? 0 : 1; }), 0)
        << "from inside";
}

// Many starts at once after a copy was stopped: each finds the file stale, and exactly one takes it.
TEST_F(OwnerFileTest, OneOfManyStartsAtOnceTakesAStaleFile) {
    constexpr int starts = 8;
    for (int round = 0; round < 50; ++round) {
        LockOwner stopped = LockOwner::self();
        stopped.pid = goneProcess();
        leave(stopped.text() + "\n");

        int go[2];
        int answers[2];
        int hold[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(answers), 0);
        ASSERT_EQ(::pipe(hold), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < starts; ++i) {
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(go[1]);
                ::close(hold[1]);
                char start = 0;
                std::ignore = ::read(go[0], &start, 1);  // all at once
                auto [reply, owner] = OwnerFile::take(folder.path(), timing);
                const char answer = reply == LockReply::Granted ? 'g' : reply == LockReply::Busy ? 'b' : 'r';
                std::ignore = ::write(answers[1], &answer, 1);
                char end = 0;
                std::ignore = ::read(hold[0], &end, 1);  // holds it until every start has answered
                ::_exit(0);
            }
            children.push_back(child);
        }
        ::close(go[0]);
        ::close(go[1]);
        ::close(answers[1]);
        ::close(hold[0]);
        std::string said(starts, ' ');
        for (char& answer : said) ASSERT_EQ(::read(answers[0], &answer, 1), 1);
        ::close(hold[1]);
        for (const pid_t child : children) ::waitpid(child, nullptr, 0);
        ::close(answers[0]);

        EXPECT_EQ(std::ranges::count(said, 'g'), 1) << said;
        EXPECT_EQ(std::ranges::count(said, 'b'), starts - 1) << said;
        fs::remove(file);
    }
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
}  // namespace tw::test
