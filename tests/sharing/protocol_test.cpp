/*
 * Feeds literal answers, lists and strings to the protocol functions and compares what they
 * return, with no server or engine running. Network answers go through `judge`, whose error reason
 * is the tip text, and list bodies go through `parseSharedList`, which yields an empty list for a
 * bad body. The last two tests cover the text going into a report: its form encoding and its
 * shortening.
 */
#include "sharing/protocol.h"

#include <nlohmann/json.hpp>

namespace tw::sharing {
namespace {

TEST(Protocol, JudgesEveryAnswerByOneRule) {
    // A 304 passes with code 1 even as HTML, while a 404 with the same code fails and shows its
    // body. A 200 without a code passes as JSON or zip; as HTML, or with no type, it reports 999.
    const std::pair<Result<HttpResponse>, std::string> cases[] = {
        {failure("no route"), "Network Unavailable: no route"},
        {HttpResponse{404, {{"x-zivu-code", "1"}}, "gone"}, "Network Error: gone"},
        {HttpResponse{200}, "Network Error: 999"},
        {HttpResponse{200, {{"Content-Type", "text/html"}}}, "Network Error: 999"},
        {HttpResponse{200, {{"X-Zivu-Code", "7"}, {"Content-Type", "image/png"}}}, "Network Error: 7"},
        {HttpResponse{304, {{"x-zivu-code", "1"}, {"Content-Type", "text/html"}}}, ""},
        {HttpResponse{200, {{"content-type", "application/json; charset=utf-8"}}}, ""},
        {HttpResponse{200, {{"Content-Type", "application/zip"}}}, ""},
    };
    for (const auto& [answer, tip] : cases) {
        const Status verdict = judge(answer);
        EXPECT_EQ(verdict ? "" : verdict.error().reason, tip);
    }
}

TEST(Protocol, AListKeepsOnlyItsSoundItems) {
    Json items = Json::parse(R"([17, null, {"tb": "a/thumb.png"}, {"id": [1], "tb": "a/thumb.png"}, {"id": 1}])");
    for (const auto tb : {"../thumb.png", "a/../../thumb.png", "/etc/thumb.png", "a//thumb.png", "a\\b/thumb.png",
                          "a\n/thumb.png", "a/saved.data", "a/thumb.png/x", ""}) {
        items.push_back({{"id", 1}, {"tb", tb}});
    }
    // These two are the sound ones. The id keeps its JSON type, so "007" stays a quoted string,
    // and a `dn` that is no number becomes 0 without costing the item.
    items.push_back({{"id", "007"}, {"tb", "thumb.png/thumb.png"}, {"dn", "many"}});
    items.push_back({{"id", 8}, {"tb", "b/thumb.png"}, {"dn", 3}});

    const SharedList list = parseSharedList(Json{{"thumb_url", "http://x"}, {"items", items}}.dump());
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].id.json(), R"("007")");
    // Just the last component is replaced, though the folder is called thumb.png too.
    EXPECT_EQ(list.items[0].pathOf("body.png"), "thumb.png/body.png");
    EXPECT_EQ(list.items[0].dn, 0);
    EXPECT_EQ(list.items[1].dn, 3);

    for (const auto body :
         {"", "<html>", "[]", R"({"thumb_url": "x", "items": 3})", R"({"items": [{"id": 8, "tb": "b/thumb.png"}]})"}) {
        EXPECT_TRUE(parseSharedList(body).items.empty()) << body;
    }
}

TEST(Protocol, EncodesTheReportForm) {
    EXPECT_EQ(formEncode("a b\nc-_.~*é&"), "a+b%0D%0Ac%2D%5F%2E%7E%2A%C3%A9%26");
}

TEST(Protocol, CutsATextBetweenCharacters) {
    // Five characters are kept, not five bytes: the newline counts as one and becomes a space, and
    // the result is 11 bytes long.
    EXPECT_EQ(printableStart("aé€\n😀z", 5), "aé€ 😀");
    EXPECT_EQ(printableStart("ab", 5), "ab");
    // Stray continuation bytes start no character, so a count of starts alone would let all 1000
    // through. The bound is 5 characters of at most 4 bytes.
    EXPECT_LE(printableStart(std::string(1000, '\x80'), 5).size(), 20u);
}

}  // namespace
}  // namespace tw::sharing
