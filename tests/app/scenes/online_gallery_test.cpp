#include "app/scenes/front_scene_test.h"
#include "frame/display/colors.h"
#include "front/galleries/operation_preview.h"
#include "sharing/requests.h"
#include "support/stand_in.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Pictures.
constexpr char onlineButton[] = "ui7-icon-7-1";
constexpr char newestTab[] = "ui7-icon-2-1";
constexpr char downloadedTab[] = "ui7-icon-3-1";
constexpr char bestTab[] = "ui7-icon-4-1";
constexpr char uploadTab[] = "ui7-icon-5-1";
constexpr char downloadButton[] = "ui7-icon-3-3";
constexpr char uploadButton[] = "ui7-icon-5-3";
constexpr char card[] = "ui7-kuang-2-1";
constexpr char thumb[] = "thumb.png";
// Lies on a card whose car has already been uploaded or downloaded.
constexpr char mark[] = "ui7-dian-1";
constexpr char actionPanel[] = "ui5-kuang";
constexpr char cross[] = "ui7-icon-x";
constexpr char spinner[] = "loading-sprite";

class OnlineGallery : public FrontSceneTest {
protected:
    // Members are constructed before this body runs, so the server already has its address.
    OnlineGallery() { options.game.server = server.url(); }
    // The game must end while the server still exists, and the driver in the base class would
    // otherwise be destroyed after it.
    ~OnlineGallery() override { quit(); }

    /// Plays, and then waits until the server has answered and nothing moves.
    void act(const std::string& script) {
        // The short wait lets the tap send its request before the loop asks whether the client is
        // busy. A failed ASSERT leaves only this function, and the calling test goes on.
        ASSERT_TRUE(play(script + "\nwait 50"));
        while (engine().http.busy()) ASSERT_TRUE(play("wait 20"));
        ASSERT_TRUE(play("wait 700"));
    }
    void push(std::string_view picture) { act(fmt::format("tap @{}", picture)); }

    void enter() {
        act(settle);
        push(onlineButton);
    }

    std::vector<std::string> thumbs() {
        std::vector<std::string> names;
        for (const auto& each : seen(thumb)) names.push_back(each.name);
        return names;
    }

    std::vector<car::SavedEntry> listed() { return car::SavedCars(engine().files).entries(); }

    StandIn server;
};

TEST_F(OnlineGallery, OneChildsCarIsReplayedDownloadedAndDrivenByAnother) {
    saveCars({"mine"});
    const auto document = car::readCarDocument(engine().files, car::CarFolder::saved("mine").document());
    // The record is derived from the document, one build step after another, so the replay can be
    // checked against the document's parts.
    store("data/mine/record.json", car::encodeBuildRecord({.data = front::stepsOf(*document)}));
    const FolderContents original = contentsOf(documents() / "data/mine");
    enter();
    EXPECT_FALSE(shows(card));
    for (const char* picture : {uploadTab, thumb, uploadButton}) push(picture);
    EXPECT_TRUE(shows(mark));
    // A car that is already uploaded offers no actions, so no panel opens.
    push(thumb);
    EXPECT_FALSE(shows(actionPanel));
    // Coming back to the tab lists the cars afresh, and the uploaded one is no longer offered.
    for (const char* picture : {newestTab, uploadTab}) push(picture);
    EXPECT_FALSE(shows(card));

    // Another data folder makes the next start another child's game, while the server keeps the
    // car.
    options.game.data = scratch / "other";
    restart();
    enter();
    push("movie");
    // Long enough for the replay to finish; the number of parts is compared only then.
    act("wait 20000");
    const auto previews = engine().scenes.current()->view().childrenOf<front::OperationPreview>();
    EXPECT_EQ(previews.at(0)->player().numChildren(), document->children.size());
    push(cross);

    for (const char* picture : {thumb, downloadButton}) push(picture);
    EXPECT_TRUE(shows(mark));
    // The folder gets a name of its own here, but its files must match those uploaded byte for
    // byte.
    EXPECT_EQ(contentsOf(documents() / "data" / listed().at(0).name), original);

    for (const char* picture : {downloadedTab, thumb, "ui2-star"}) push(picture);
    act(std::string("until scene app.ui.scene_level_select\n") + settle);
    // Files fetched for the gallery must be gone once it has been left.
    EXPECT_THAT(contentsOf(*options.game.data / "temporary"), IsEmpty());
    EXPECT_TRUE(play(tapOn("level_select/base", 0) + R"(
        until scene app.ui.scene_build
        wait 6000
        down 1 1900,2000
        until image success-10)"));
}

// At six a page, 13 cars make pages of six, six and one. The newest comes first, so car 1 is alone
// on page 3, and its picture must not be fetched before that page is near.
TEST_F(OnlineGallery, CardsFollowThePagesAndTheTabs) {
    for (int id = 1; id <= 13; ++id) server.publish(id, sampleCar());
    // With 41 downloads car 2 leads the best list, although eleven cars are newer.
    writeFolder(server.folder() / "downloads", {{"2", "41"}});
    enter();
    EXPECT_EQ(thumbs().front(), "13/thumb.png");
    EXPECT_EQ(seen("movie").size(), 6u);  // with no record, they play the document
    EXPECT_FALSE(engine().files.exists({"1/thumb.png", Directory::Temporary}));

    for (int turn = 1; turn <= 2; ++turn) act("drag 1700,1000 300,1000");
    EXPECT_THAT(thumbs(), ElementsAre("1/thumb.png"));
    EXPECT_TRUE(shows("3 / 3"));

    // The newest list never comes, and is not waited for.
    server.misbehave("newest", server.silent());
    push(uploadTab);
    // Played directly, since act would go on waiting for a list that does not come.
    ASSERT_TRUE(play(fmt::format("tap @{}", newestTab)));
    EXPECT_TRUE(shows(spinner));
    // Changing the tab gives up the pending list; otherwise act would not return and the spinner
    // would stay.
    push(bestTab);
    EXPECT_EQ(thumbs().front(), "2/thumb.png");
    EXPECT_TRUE(shows("41"));
    EXPECT_FALSE(shows(spinner) || shows("Network"));

    push("webview/back");
    EXPECT_EQ(sceneName(), sceneNames::home);
}

TEST_F(OnlineGallery, LiesOnAPalePageUnderItsBarWithThePageTextBelowTheCards) {
    for (int id = 1; id <= 7; ++id) server.publish(id, sampleCar());
    enter();
    const Screen& screen = app().screen;
    EXPECT_TRUE(paints(hexColor("#cdeff8ff"), screen.bounds()));
    // Colour and bounds must both match exactly, and a count of one also rules out a bar drawn
    // twice.
    const auto bars = std::ranges::count_if(shapes<Rect>(), [&](const Rect* rect) {
        return rect->fillColor() == hexColor("#afdfedff") &&
               rect->contentBounds() == Bounds{screen.L, screen.T, screen.R, screen.T + 0.101 * screen.H};
    });
    EXPECT_EQ(bars, 1);

    double lastRow = 0;
    for (const auto& each : seen(card)) lastRow = std::max(lastRow, each.box.center().y);
    // A row is 0.27 of the screen's height. With H and B at 2000 and the last row's centre at
    // 1500, the grid ends at 1770 and the text is centred at 1885, midway to the bottom.
    const double gridBottom = lastRow + 0.27 * screen.H / 2;
    EXPECT_NEAR(seen("1 / 2").at(0).box.center().y, (gridBottom + screen.B) / 2, 1e-6);
}

TEST_F(OnlineGallery, WithNoServerTheChildStaysAtHome) {
    // The temporary server is gone at the end of this statement, so its address is left with
    // nobody listening.
    options.game.server = StandIn().url();
    enter();
    EXPECT_TRUE(shows("Network Unavailable: no connection"));
    push(cross);
    EXPECT_TRUE(play("tap @start\nuntil scene app.ui.scene_select"));
}

TEST_F(OnlineGallery, EveryFailureEndsInATipOverAScreenThatStillWorks) {
    server.publish(1, sampleCar());
    enter();
    // No answer, a late one, one that breaks off and an empty one must all end alike. The same
    // card is tried each time, so every turn also shows that the last failure left it usable.
    for (const auto& handler : {server.silent(), server.slow(), StandIn::cutOff(), StandIn::answering("")}) {
        server.misbehave("json_file", handler);
        // A short limit ends the silent and slow requests quickly. It is set after entering, so
        // the first lists are fetched under the usual one.
        app().service<sharing::RequestLimits>().timeout = 100ms;
        for (const char* picture : {thumb, downloadButton}) push(picture);
        EXPECT_TRUE(shows("Network"));
        push(cross);
        EXPECT_FALSE(shows("Network") || shows(actionPanel) || shows(spinner) || shows(mark));
    }
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(OnlineGallery, AHostileListShowsOnlyItsSoundCars) {
    server.publish(1, sampleCar());
    enter();
    // A reply that is not a list leaves the tab empty and brings no tip.
    server.misbehave("best", StandIn::answering("<html>"));
    push(bestTab);
    EXPECT_FALSE(shows(card) || shows("Network"));

    server.publish(2, {{"thumb.png", "no picture"}, {"record.json", "no steps"}});
    // The path of car 9 climbs out of its folder: from the temporary folder
    // "../documents/1/thumb.png" would land in "documents/1", which the last check expects not to
    // exist.
    const Json items = Json::parse(R"([{"id": 9, "tb": "../documents/1/thumb.png"}, {"id": 2, "tb": "2/thumb.png"},
                                       {"id": 1, "tb": "1/thumb.png"}])");
    server.misbehave("newest",
                     StandIn::answering(Json{{"thumb_url", server.url() + "files"}, {"items", items}}.dump()));
    push(newestTab);
    EXPECT_TRUE(shows("Network Error: bad picture"));
    push(cross);
    EXPECT_THAT(thumbs(), ElementsAre("1/thumb.png"));
    // Only car 1 has its picture, so the first card is one without, and a tap on it must not open
    // the panel.
    act(tapOn(card, 0));
    EXPECT_FALSE(shows(actionPanel));
    act(tapOn("movie", 0));
    push(cross);
    EXPECT_FALSE(std::filesystem::exists(documents() / "1"));
}

// The key and the install id are the game's server's alone, whatever host a list names for its pictures.
TEST_F(OnlineGallery, PicturesFromAnotherHostAreFetchedWithoutTheCommonHeaders) {
    // A second loopback address counts as another host, though both servers run on this machine.
    StandIn elsewhere("127.0.0.2");
    elsewhere.misbehave("thumb.png", StandIn::answering(sampleCar().at("thumb.png"), "image/png"));
    const Json items = Json::parse(R"([{"id": 1, "tb": "1/thumb.png", "dn": 0}])");
    server.misbehave("newest",
                     StandIn::answering(Json{{"thumb_url", elsewhere.url() + "files"}, {"items", items}}.dump()));
    enter();
    EXPECT_THAT(thumbs(), ElementsAre("1/thumb.png"));

    const auto fetched = elsewhere.takeRequests();
    // An empty list would let the loop below pass without checking a single request.
    ASSERT_THAT(fetched, Not(IsEmpty()));
    for (const auto& request : fetched) {
        for (const auto& [name, value] : request.headers) EXPECT_FALSE(name.starts_with("x-zivu-")) << name;
    }
    const auto asked = server.takeRequests();
    ASSERT_THAT(asked, Not(IsEmpty()));
    for (const auto& request : asked) EXPECT_TRUE(request.has_header("x-zivu-key")) << request.path;
}

TEST_F(OnlineGallery, AServerReachedByAnotherNameShowsItsPictures) {
    server.publish(1, sampleCar());
    std::string byName = server.url();
    byName.replace(byName.find("127.0.0.1"), 9, "localhost");
    options.game.server = byName;
    enter();
    EXPECT_THAT(thumbs(), ElementsAre("1/thumb.png"));
    EXPECT_FALSE(shows("Network"));
    const auto asked = server.takeRequests();
    ASSERT_THAT(asked, Not(IsEmpty()));
    // The key must go out under this name too, as it is the address that the game was given.
    for (const auto& request : asked) EXPECT_TRUE(request.has_header("x-zivu-key")) << request.path;
}

TEST_F(OnlineGallery, AFingerHeldOnATabCannotStrandATransfer) {
    server.publish(1, sampleCar());
    enter();
    server.misbehave("json_file", server.silent());
    // Finger 7 rests on the tab before the download starts and lifts while it is pending. The
    // server stays silent, so act can return only once the transfer has been ended on the game's
    // side.
    act(fmt::format("down 7 @{}\ntap @{}\nwait 300\ntap @{}\nup 7", uploadTab, thumb, downloadButton));
    EXPECT_FALSE(shows(uploadTab) || shows(actionPanel));
}

TEST_F(OnlineGallery, AnUnhandledErrorReachesTheServer) {
    act(settle);
    engine().timers.after(0ms, [] { fail("a wheel came off"); });
    // The error makes the play fail, but its report is still being sent, so the loop below steps
    // the engine itself until the request is done.
    EXPECT_FALSE(play("wait 50"));
    while (engine().http.busy()) engine().step();
    EXPECT_EQ(contentsOf(server.folder() / "reports"),
              (FolderContents{{"1.txt", "error\nSceneName: app.ui.scene_home\r\na wheel came off"}}));
}

}  // namespace
}  // namespace tw::test
