/*
 * Uploads saved cars to a loopback server and compares three things: which callback ran, what the
 * server stored, and whether the car's entry got its mark. `save` puts a car on the disk and in
 * the client's list, and `upload` runs one transfer to its end and returns the callback words.
 * Failures are brought about through the server's handler, through the disk guard or by
 * cancelling, and the server's request log then shows what was really posted.
 */
#include "runtime/io/archive.h"
#include "sharing/sharing_test.h"
#include "support/scratch_files.h"

namespace tw::sharing {
namespace {

using testing::IsEmpty;

class Upload : public SharingTest {
protected:
    void save(const std::string& name, const FolderContents& car = test::sampleCar()) {
        test::writeFolder(scratch / "documents/data" / name, car);
        client.savedCars().add({name}).value();
    }

    /// Answers what was called.
    std::string upload(NetworkModule& with, const std::string& name) {
        with.upload(name, {}, noting("done"), noting("blocked"));
        // Checked before the first step, so the spinner has to appear within the call itself.
        EXPECT_EQ(spinners().size(), 1u);
        settle();
        EXPECT_THAT(spinners(), IsEmpty());
        return takeCalls();
    }

    bool lastIsUploaded() { return client.savedCars().entries().back().uploaded; }
    FolderContents onServer(int id) { return test::contentsOf(server.folder() / "cars" / std::to_string(id)); }
};

TEST_F(Upload, SendsTheFilesThatTheCarHasAndMarksIt) {
    FolderContents car = test::sampleCar();
    car["body.png"] = picture();
    save("mine", car);
    save("free_mine");

    EXPECT_EQ(upload(client, "mine"), "done");
    // The last entry is free_mine, so this shows that uploading mine did not mark its neighbour.
    EXPECT_FALSE(lastIsUploaded());
    EXPECT_EQ(upload(client, "free_mine"), "done");
    EXPECT_TRUE(lastIsUploaded());
    EXPECT_EQ(onServer(1), car);
    // The archive packed for sending must not outlive the upload.
    EXPECT_THAT(test::contentsOf(scratch / "temporary"), IsEmpty());

    const auto requests = server.takeRequests();
    EXPECT_EQ(requests.at(0).get_header_value("filename"), "mine.zip");
    EXPECT_FALSE(requests.at(0).has_header("x-zivu-ext1"));
    EXPECT_EQ(requests.at(1).get_header_value("x-zivu-ext1"), "isFreeMode");
}

TEST_F(Upload, ARefusedOneLeavesTheEntryAlone) {
    save("mine");
    server.misbehave("upload", StandIn::answering("full", "text/plain", 507));
    EXPECT_EQ(upload(client, "mine"), "blocked");
    EXPECT_NE(takeTip(), "");
    EXPECT_FALSE(lastIsUploaded());
}

// The car and the key are for the game's server alone, wherever that sends them on.
TEST_F(Upload, IsNeverPostedAgainToAnotherHost) {
    save("mine");
    StandIn elsewhere("127.0.0.2");
    // By the HTTP rules 307 and 308 repeat the POST with its body, while a client commonly turns a
    // 302 into a GET. None of them may reach the other host.
    for (const int status : {307, 308, 302}) {
        // The handler refers to `elsewhere` and `status`, so each upload has to settle within its
        // own pass of the loop.
        server.misbehave("upload", [&](const auto&, auto& response) {
            response.set_redirect(elsewhere.url() + "api/vuri_vazar_u1/upload", status);
        });
        EXPECT_EQ(upload(client, "mine"), "blocked") << status;
        EXPECT_EQ(takeTip(), "Network Unavailable: redirected away") << status;
    }
    EXPECT_THAT(elsewhere.takeRequests(), IsEmpty());
    EXPECT_FALSE(lastIsUploaded());
}

TEST_F(Upload, AFailedOrCancelledCompressionPostsNothing) {
    save("pictureless", {{"data.json", "{}"}});
    EXPECT_EQ(upload(client, "pictureless"), "blocked");

    save("mine");
    // Set after `save`, whose own changes to the disk could otherwise use up the failure. The
    // guard stays in place, but its counter reaches zero just once, so later changes go through.
    test::failChange(engine.files, 1);
    EXPECT_EQ(upload(client, "mine"), "blocked");

    client.upload("mine", {}, noting("done"), noting("blocked"));
    // Cancelled before any step has run. Neither callback may follow, not even the one for a
    // blocked upload.
    client.cancelAll();
    settle();
    EXPECT_EQ(takeCalls(), "");
    EXPECT_THAT(spinners(), IsEmpty());

    // A file that is not there is refused by the return value at once, with no request and no tip.
    EXPECT_FALSE(client.uploadBinaryFile(app.config.network.upload, test::document("missing.zip"), {}));
    settle();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_EQ(takeTip(), "");
}

TEST_F(Upload, TheStandInChecksTheKeyAndTheDigest) {
    const auto car = test::sampleCar();
    writeDocument("car.zip", *packZip({{"data.json", car.at("data.json")}, {"thumb.png", car.at("thumb.png")}}));
    const auto post = [&](const HttpHeaders& extra) {
        // Tells a callback that never ran from an accepted answer, whose reason is empty. The
        // callback writes to this local, so `settle` must come before the return.
        std::string refusal = "no answer";
        const auto onAnswer = [&](const auto& answer) { refusal = judge(answer) ? "" : judge(answer).error().reason; };
        client.uploadBinaryFile(app.config.network.upload, test::document("car.zip"), onAnswer, extra).value();
        settle();
        return refusal;
    };
    EXPECT_EQ(post({{"x-zivu-fsg", std::string(32, '0')}}), "Network Error: wrong digest");
    EXPECT_NE(post({{"x-zivu-key", "guess"}}), "");
    // Refused posts use up no number: the accepted one below is still stored as car 1.
    EXPECT_THAT(onServer(1), IsEmpty());
    EXPECT_EQ(post({}), "");
    EXPECT_EQ(onServer(1), car);
}

TEST_F(Upload, TheGenericFormSendsAnInnerArchive) {
    // The base module is a separate object from `client`, yet the mark it sets is read back
    // through the client's list at the end.
    NetworkModule generic(app);
    save("mine");
    EXPECT_EQ(upload(generic, "mine"), "done");
    // The sample car has no drawing of its own, so the inner archive holds one empty placeholder.
    // It is built for the upload and must not stay in the car's folder.
    EXPECT_EQ(*unpackZip(onServer(1).at("custom.zip")),
              (std::vector<ArchiveMember>{{"There_is_no_custom_draw.txt", ""}}));
    EXPECT_FALSE(engine.files.exists(test::document("data/mine/custom.zip")));
    EXPECT_TRUE(lastIsUploaded());
}

}  // namespace
}  // namespace tw::sharing
