/*
 * Downloads shared cars from a test server into the documents folder and checks that a car ends up
 * there whole and listed, or not at all. The server is made to send damaged, oversized, late or
 * broken-off answers, file changes are made to fail one after another, and a download is cancelled
 * halfway. `download` does one round from an empty cache and returns the callbacks that came; the
 * tests then compare the list of saved cars with the folders on disk.
 */
#include <functional>

#include "runtime/io/archive.h"
#include "sharing/sharing_test.h"
#include "support/scratch_files.h"

namespace tw::sharing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

class Download : public SharingTest {
protected:
    Download() {
        whole.insert({{"record.json", R"({"version": "1.0", "data": []})"}, {"body.png", picture()}});
        server.publish(1, whole);
        server.publish(2, test::sampleCar());
    }

    static SharedItem item(int id) { return {car::ServerId(Json(id)), fmt::format("{}/thumb.png", id)}; }

    /// Answers what was called.
    std::string download(NetworkModule& with, const SharedItem& shared) {
        // Files cached by an earlier download would be used again, and a misbehaving path would
        // not be asked for.
        with.clearCache();
        with.requestJson(files(), shared, noting("done"), noting("blocked"));
        settle();
        EXPECT_THAT(spinners(), IsEmpty());
        return takeCalls();
    }
    std::string download(int id) { return download(client, item(id)); }

    std::vector<car::SavedEntry> listed() { return client.savedCars().entries(); }
    // A folder that cannot be listed, such as one not yet made, counts as empty.
    std::vector<std::string> folders() { return engine.files.list(test::document("data")).valueOr({}); }
    FolderContents filesOf(const std::string& name) { return test::contentsOf(scratch / "documents/data" / name); }

    void expectNoTrace() {
        EXPECT_THAT(listed(), IsEmpty());
        EXPECT_THAT(folders(), IsEmpty());
    }

    /// Downloads two cars, lets `meddle` at the list, given the first one's name, and downloads the first again.
    void expectARepeatOnlyMovesTheFirstToTheEnd(const std::function<void(const std::string& name)>& meddle = {}) {
        download(1);
        download(2);
        const auto before = listed();
        if (meddle) meddle(before.at(0).name);

        EXPECT_EQ(download(1), "done");
        // The entries are the old ones in swapped order, so the car was moved in the list and not
        // stored a second time.
        EXPECT_THAT(listed(), ElementsAre(before.at(1), before.at(0)));
        EXPECT_EQ(folders().size(), 2u);
    }

    FolderContents whole = test::sampleCar();
};

TEST_F(Download, KeepsWhateverFilesTheCarHas) {
    EXPECT_EQ(download(1), "done");
    engine.random = Random(1);  // the same name is drawn again
    // Car 2 must then get another name, or it would share the folder of car 1.
    EXPECT_EQ(download(2), "done");
    EXPECT_EQ(takeTip(), "");

    const auto cars = listed();
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_THAT(cars[0].name, MatchesRegex("[a-zA-Z0-9]{12}"));
    EXPECT_EQ(cars[0], (car::SavedEntry{cars[0].name, true, item(1).id}));
    EXPECT_EQ(filesOf(cars[0].name), whole);
    EXPECT_EQ(filesOf(cars[1].name), test::sampleCar());
}

TEST_F(Download, ARepeatedOneOnlyMovesTheCarToTheEnd) {
    expectARepeatOnlyMovesTheFirstToTheEnd();
}

// The list, made anew after one damaged byte in the name of an entry, still knows which shared car it is.
TEST_F(Download, ARepeatedOneAfterTheListIsDamagedOnlyMovesTheCarToTheEnd) {
    expectARepeatOnlyMovesTheFirstToTheEnd([&](const std::string& name) {
        std::string list = engine.files.read(test::document("saved.data")).value();
        // Flips the lowest bit of the name's fourth character, b to c for instance, so the entry
        // no longer matches its folder.
        list[list.find(name) + 3] ^= 1;
        engine.files.replace(test::document("saved.data"), list).value();
    });
}

TEST_F(Download, AHostileServerLeavesNoTrace) {
    // This is 512 KiB; the case with 1 << 20 blanks sends twice as much and has to run into it.
    app.service<RequestLimits>().maxAnswerBytes = 512 << 10;
    // HEAD requests get a good answer, so the fault appears only when the file itself is fetched.
    // The handler is captured by value because the returned lambda outlives this call.
    const auto getting = [](StandIn::Handler handler) -> StandIn::Handler {
        return [handler](const auto& request, auto& response) {
            (request.method == "HEAD" ? StandIn::answering("{}") : handler)(request, response);
        };
    };
    const auto png = [](std::string bytes) { return StandIn::answering(std::move(bytes), "image/png"); };
    // Each case holds the end of a path, what the server does there and how the tip starts. The
    // 100 000 brackets would exhaust the stack of a parser that recursed without a limit, and the
    // 3000 by 1 picture is intact but too wide.
    const std::tuple<std::string, StandIn::Handler, std::string> cases[] = {
        {"json_file", StandIn::answering(""), "Network Error: bad car"},
        {"json_file", StandIn::answering(R"({"children": 5})"), "Network Error: bad car"},
        {"json_file", StandIn::answering(std::string(100'000, '[')), "Network Error: bad car"},
        {"json_file", StandIn::answering("<html>", "text/html"), "Network Error: 999"},
        {"json_file", StandIn::answering(std::string(1 << 20, ' ')), "Network Unavailable: the answer is too"},
        {"json_file", StandIn::cutOff(), "Network Unavailable: "},
        {"thumb.png", StandIn::cutOff(), "Network Unavailable: "},
        {"thumb.png", StandIn::answering("gone", "text/plain", 404), "Network Error: gone"},
        {"thumb.png", png(""), "Network Error: empty file"},
        {"thumb.png", png(picture().substr(0, 50)), "Network Error: bad picture"},
        {"thumb.png", png(picture({3000, 1})), "Network Error: bad picture"},
        {"record.json", getting(StandIn::answering("")), "Network Error: empty file"},
        {"record.json", getting(StandIn::cutOff()), "Network Unavailable: "},
        {".png", png("no picture"), "Network Error: bad picture"},
    };
    for (const auto& [pathEnd, handler, tip] : cases) {
        SCOPED_TRACE(pathEnd + ": " + tip);
        server.misbehave(pathEnd, handler);
        EXPECT_EQ(download(1), "blocked");
        EXPECT_THAT(takeTip(), StartsWith(tip));
        expectNoTrace();
    }

    EXPECT_EQ(download(client, {item(1).id, "1/data.json"}), "blocked");
    expectNoTrace();
}

TEST_F(Download, ASilentOrSlowServerRunsOutOfTime) {
    app.service<RequestLimits>().timeout = 100ms;
    for (const auto& handler : {server.silent(), server.slow()}) {
        server.misbehave("json_file", handler);
        EXPECT_EQ(download(1), "blocked");
        EXPECT_EQ(takeTip(), "Network Unavailable: timed out");
        expectNoTrace();
    }
}

TEST_F(Download, WhicheverWriteFailsTheCarIsWholeOrAbsent) {
    expectNoTrace();
    int changes = 0;
    // Lets all changes through and counts them, so that the loop below can fail them one by one.
    engine.files.setChangeGuard([&](auto, const auto&) { return ++changes, Status(); });
    ASSERT_EQ(download(1), "done");
    const int changesOfADownload = changes;

    for (int change = 1; change <= changesOfADownload; ++change) {
        SCOPED_TRACE(change);
        // The guard goes first, or the failure set for the last round could hit this clean-up.
        engine.files.setChangeGuard({});
        writeDocument("saved.data", "[]");
        ASSERT_TRUE(engine.files.removeTree(test::document("data")));
        client.clearCache();
        // Alerts pile up over the rounds, so only the growth by one counts.
        const size_t alerts = engine.desktop.alerts().size();

        test::failChange(engine.files, change);
        // A failed change need not stop the download, but then the car has to be complete.
        if (download(1) == "done") {
            EXPECT_EQ(filesOf(listed().at(0).name), whole);
        } else {
            EXPECT_TRUE(takeTip() == noStorage || engine.desktop.alerts().size() == alerts + 1);
            expectNoTrace();
        }
    }
    engine.files.setChangeGuard({});
    EXPECT_EQ(engine.desktop.alerts().at(0).message, "Not enough storage.");
}

TEST_F(Download, ACancelledOneWritesNothing) {
    server.misbehave("body.png", server.silent());
    // body.png gets no answer, which holds the download open; the loop below steps until
    // record.json is in the cache. It checks `calls` too, so that a download that ends early
    // cannot make it endless.
    client.requestJson(files(), item(1), noting("done"), noting("blocked"));
    while (!engine.files.isFile({"1/record.json", Directory::Temporary}) && calls.empty()) step();
    client.cancelAll();
    settle();
    EXPECT_EQ(takeCalls(), "");
    expectNoTrace();
}

TEST_F(Download, ACustomArchiveCannotEscapeOrReplaceTheCarsOwnFiles) {
    // Keeps its list in a file of its own, so `listed`, which asks `client`, stays empty even
    // after a success.
    NetworkModule generic(app, {.dataFileName = "other.data"});
    FolderContents car = test::sampleCar();
    // Goes in right after the opening brace; the flag gives the saved name its free_ prefix.
    car["data.json"].insert(1, R"("isFreeMode": true,)");
    server.publish(3, car);
    const auto offer = [&](const std::vector<ArchiveMember>& members) {
        server.publish(3, {{"custom.zip", *packZip(members)}});
        return download(generic, item(3));
    };

    // A member inside a folder or a picture 3000 high makes the whole download fail, not just that
    // member.
    for (const auto& bad : {ArchiveMember{"a/b.txt", "x"}, {"a.png", picture({1, 3000})}}) {
        EXPECT_EQ(offer({bad}), "blocked") << bad.name;
        expectNoTrace();
    }

    // The archive may hold data.json and thumb.png, but the published ones win; only doodle.png is
    // added.
    EXPECT_EQ(offer({{"data.json", "{}"}, {"thumb.png", picture()}, {"doodle.png", picture()}}), "done");
    const std::string name = generic.savedCars().entries().at(0).name;
    EXPECT_THAT(name, StartsWith("free_"));
    car["doodle.png"] = picture();
    EXPECT_EQ(filesOf(name), car);
    EXPECT_THAT(listed(), IsEmpty());
}

}  // namespace
}  // namespace tw::sharing
