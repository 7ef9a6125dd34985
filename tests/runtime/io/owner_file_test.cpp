#include "runtime/io/owner_file.h"

#include <fstream>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/paths.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

/// A process number that nothing has now: that of a child that has ended.
int goneProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

struct OwnerFileTest : testing::Test {
    void leave(const std::string& text, std::chrono::seconds age = {}) const {
        std::ofstream(file) << text;
        fs::last_write_time(file, fs::last_write_time(file) - age);
    }
    std::string left() const {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    ScratchFolder folder;
    fs::path file = folder / OwnerFile::name;
};

// What a copy that was stopped, or one that still runs, leaves in the folder.
TEST_F(OwnerFileTest, KeepsOutOnlyAProcessThatStillRuns) {
    const LockOwner self = LockOwner::self();
    const auto with = [&](auto change) {
        LockOwner owner = self;
        change(owner);
        return owner.text() + "\n";
    };
    const auto old = std::chrono::seconds(OwnerFile::writingSeconds + 1);
    struct Case {
        const char* what;
        std::string text;
        std::chrono::seconds age;
        LockReply reply;
    };
    const Case cases[] = {
        {"this very process", self.text() + "\n", {}, LockReply::Busy},
        {"a process of another machine", with([](LockOwner& o) { o.host += "-x"; }), old, LockReply::Busy},
        {"a process that is gone", with([](LockOwner& o) { o.pid = goneProcess(); }), {}, LockReply::Granted},
        {"a number used again by another process", with([](LockOwner& o) { ++o.started; }), {}, LockReply::Granted},
        {"a process of an earlier start of the machine",
         with([](LockOwner& o) { o.boot = "earlier"; }),
         {},
         LockReply::Granted},
        {"a file just made, not yet written", "", {}, LockReply::Busy},
        {"a file made and never written", "", old, LockReply::Granted},
        {"a file of nonsense", "1 2 3", old, LockReply::Granted},
    };
    for (const auto& [what, text, age, reply] : cases) {
        leave(text, age);
        {
            auto [answer, owner] = OwnerFile::take(folder.path());
            EXPECT_EQ(answer, reply) << what;
            EXPECT_EQ(left(), answer == LockReply::Granted ? self.text() + "\n" : text) << what;
        }
        EXPECT_EQ(fs::exists(file), reply != LockReply::Granted) << what << ": one that was taken goes with its holder";
        fs::remove(file);
    }
    {
        auto taken = OwnerFile::take(folder.path());
        ASSERT_EQ(taken.first, LockReply::Granted);
        leave(with([](LockOwner& o) { o.pid = goneProcess(); }));
    }
    EXPECT_TRUE(fs::exists(file)) << "one taken by another meanwhile stays";
    fs::remove(file);
    EXPECT_TRUE(fs::is_empty(folder.path())) << "nothing is left beside it";
}

TEST_F(OwnerFileTest, IsRefusedWhereNoSuchFileCanBeMade) {
    fs::create_directory(file);
    EXPECT_EQ(OwnerFile::take(folder.path()).first, LockReply::Refused) << "a folder in its place";
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(OwnerFile::take(folder / "missing").first, LockReply::Refused);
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
                auto [reply, owner] = OwnerFile::take(folder.path());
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
