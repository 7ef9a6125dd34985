/*
 * Runs the sharing client against a test server and checks what comes of it: callbacks, tips,
 * spinners, cached files and the requests sent. The callbacks made by `noting` write a word into a
 * log. A test starts requests, lets them settle, and then takes the log, the tip and the requests
 * the server saw.
 */
#include "runtime/display/text.h"
#include "sharing/sharing_test.h"
#include "support/scratch_files.h"
#include "ui/buttons/ui_button.h"

namespace tw::sharing {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

class Client : public SharingTest {
protected:
    Client() { server.publish(1, {{"thumb.png", picture()}}); }

    void fetchThumb(Callback onTips = {}) {
        // `answer` is set when the file came over the network, which tells a fetch from a cache
        // hit. `noting` only makes a callable, so it is called on the spot.
        const auto onFile = [this](const CachedFile& cached) { noting(cached.answer ? "fetched" : "cached")(); };
        client.requestThumb(files(), "1/thumb.png", onFile, noting("blocked"), std::move(onTips));
    }

    FolderContents cache() { return test::contentsOf(scratch / "temporary"); }
};

TEST_F(Client, TestsTheConnectionUnderASpinner) {
    client.networkTest(noting("connected"), noting("blocked"));
    ASSERT_EQ(spinners().size(), 1u);
    EXPECT_EQ(spinners()[0]->position(), app.screen.center());
    settle();
    EXPECT_EQ(takeCalls(), "connected");
    EXPECT_THAT(spinners(), IsEmpty());

    const auto request = server.takeRequests().at(0);
    EXPECT_EQ(request.get_header_value("Accept"), "application/json");
    EXPECT_EQ(request.get_header_value("x-zivu-screen_width"), "768");
}

TEST_F(Client, ASecondFetchComesFromTheCacheAtOnce) {
    fetchThumb();
    settle();
    // No settle follows, so the cached answer must be in the log without a further step.
    fetchThumb();
    EXPECT_EQ(takeCalls(), "fetched cached");
    EXPECT_THAT(spinners(), IsEmpty());
    EXPECT_EQ(cache(), (FolderContents{{"1/thumb.png", picture()}}));

    client.removeSelf();
    EXPECT_THAT(cache(), IsEmpty());
}

TEST_F(Client, AFailedCacheWriteIsAFailureAndNeverAHit) {
    for (int change = 1; change <= 3; ++change) {
        // Lets the first, second and third file change fail in turn. A file left under its final
        // name would count as a hit next time, so that name must stay free.
        test::failChange(engine.files, change);
        fetchThumb();
        settle();
        EXPECT_EQ(takeCalls(), "blocked") << change;
        EXPECT_EQ(takeTip(), "Not enough storage.");
        EXPECT_FALSE(cache().contains("1/thumb.png"));
        client.clearCache();
    }
}

TEST_F(Client, FetchesNothingOutsideTheCacheOrTheWeb) {
    // The first path climbs out of the cache and is refused at once, before any settle; the second
    // request has a scheme that is not the web's and is reported as unavailable.
    client.requestThumb(files(), "../documents/thumb.png", noting("fetched"), noting("blocked"));
    EXPECT_EQ(takeTip(), "Network Error: bad path");
    client.requestThumb("file://" + server.folder().string(), "cars/1/thumb.png", noting("fetched"), noting("blocked"));
    settle();
    EXPECT_THAT(takeTip(), StartsWith("Network Unavailable: "));
    EXPECT_EQ(takeCalls(), "blocked blocked");
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Client, KeepsItsHeadersFromAnotherHost) {
    StandIn elsewhere;
    server.misbehave("thumb.png", [&](const auto&, auto& response) { response.set_redirect(elsewhere.url()); });
    fetchThumb();
    settle();
    const auto seen = elsewhere.takeRequests();
    // `at(0)` throws if the redirect was not followed, so an empty list of requests cannot pass.
    for (const auto& [name, value] : seen.at(0).headers) EXPECT_FALSE(name.starts_with("x-zivu-")) << name;
    EXPECT_EQ(takeTip(), "Network Error: wrong key");
}

// So that another name for the machine, or another of its addresses, reaches the files with the key too.
TEST_F(Client, TheStandInNamesItsFilesAtTheHostThatWasAsked) {
    const std::string listening = server.url() + "files";
    // Takes what stands between the last colon and the last slash: 8080 from an ending of
    // :8080/files.
    const std::string port =
        listening.substr(listening.rfind(':') + 1, listening.rfind('/') - listening.rfind(':') - 1);
    // The first three hosts are well formed and come back as they were written, capitals included.
    // The rest, from an added path or user to a name of 254 characters, one more than DNS allows,
    // fall back to the address the server listens on.
    const std::pair<std::string, std::string> cases[]{
        {"localhost:" + port, "http://localhost:" + port + "/files"},
        {"LocalHost", "http://LocalHost/files"},
        {"[::1]:" + port, "http://[::1]:" + port + "/files"},
        {"evil.example/x?", listening},
        {"user@evil.example", listening},
        {"evil.example:80:80", listening},
        {"evil.example:", listening},
        {"evil.example:123456", listening},
        {"\"evil\"", listening},
        {"a b", listening},
        {"[::1", listening},
        {"[::1]x", listening},
        {"[zz]", listening},
        {"", listening},
        {std::string(254, 'a'), listening},
    };
    for (const auto& [host, thumbUrl] : cases) {
        HttpRequest request = serverRequest(app, HttpMethod::Get, app.config.network.newest);
        // Only the header names another host; the request still goes to the test server.
        request.headers["Host"] = host;
        std::string named;
        engine.http.send(request,
                         [&](const auto& answer) { named = Json::parse(answer->body).value("thumb_url", ""); });
        settle();
        EXPECT_EQ(named, thumbUrl) << host;
    }
}

TEST_F(Client, EncodesTheId) {
    // Left as they are, & would end the parameter and # the query; the server must see one id,
    // unchanged.
    client.peekJson({car::ServerId(Json("a&id=1 #/"))}, {});
    settle();
    EXPECT_EQ(server.takeRequests().at(0).params, (httplib::Params{{"id", "a&id=1 #/"}}));
}

TEST_F(Client, ACallerMayTakeTheTipOver) {
    server.misbehave("thumb.png", StandIn::answering("", "text/plain", 500));
    fetchThumb(noting("told"));
    settle();
    // The given callback replaces the tip, but the failure is reported all the same.
    EXPECT_EQ(takeCalls(), "told blocked");
    EXPECT_EQ(takeTip(), "");
}

TEST_F(Client, WhatIsCancelledOrOutlivesItsClientCallsNobody) {
    Group& card = stage.add<Group>();
    client.setLoadingParams(card);
    card.removeSelf();
    fetchThumb();
    ASSERT_EQ(spinners().size(), 1u);
    EXPECT_FALSE(spinners()[0]->isVisible());

    client.cancelAll();
    // This manager is a temporary and dies at the end of the line, with its request still under
    // way.
    NetworkManager(app).networkTest(noting("connected"), noting("blocked"));
    settle();
    EXPECT_EQ(takeCalls(), "");
    EXPECT_THAT(spinners(), IsEmpty());
}

TEST_F(Client, OneTipIsOpenAtATimeAndCoversTheScreen) {
    stage.add<Rect>(app.screen.bounds()).touch.add([this](const auto&) { return noting("behind")(), true; });
    // The letter é takes two bytes in UTF-8, so the kept text is 40 bytes long and the cut must
    // not fall inside that letter.
    const Handle tip = Tips::create(app, stage, {}, std::string(38, 'a') + "é and more", noting("closed"));
    EXPECT_EQ(&Tips::create(app, stage, {}, "second", noting("second closed")), tip.get());
    EXPECT_EQ(tip->text(), std::string(38, 'a') + "é");

    // Would reach the rectangle behind if the tip let it through, and the log would then hold more
    // than the button's word.
    tap({100, 100});
    const Group& panel = *tip->child(1).asGroup();
    EXPECT_NEAR(panel.childrenOf<Text>().at(0)->contentWidth(), 0.6 * panel.child(0).width(), 1e-6);
    tap(panel.childrenOf<ui::UiButton>().at(0)->localToContent());
    EXPECT_EQ(takeCalls(), "closed");
    EXPECT_FALSE(tip);
    EXPECT_EQ(Tips::create(app, stage, {}, "third").text(), "third");
}

TEST_F(Client, AnErrorBeforeAnySceneIsReportedAsMain) {
    registerCrashReporter(app);
    // Fails while no scene is open; the & in the message has to reach the report unchanged.
    engine.timers.after(0ms, [] { fail("a wheel & an axle"); });
    settle();
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(test::contentsOf(server.folder() / "reports"),
              (FolderContents{{"1.txt", "error\nSceneName: main\r\na wheel & an axle"}}));
}

}  // namespace
}  // namespace tw::sharing
