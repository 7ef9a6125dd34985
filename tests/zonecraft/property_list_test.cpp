/*
 * Feeds small texts to the readers of geometry strings and property lists and pins down how they
 * treat damage. Malformed parts turn into zeros, vanish or stay as plain text, while the rest of
 * the input is still read.
 */
#include <sstream>

#include "zonecraft/level_test.h"

namespace tw::test {
namespace {

TEST(GeometryStrings, ReadWhatTheyCanAndGiveZeroForTheRestSilently) {
    // A comma needs a blank after it to part the numbers, so {1,2} gives zeros, while {1, 2, 3}
    // gives {0, 3}: the last part is read, and what stands before it is not one number.
    const std::pair<std::string_view, Vec2> points[] = {
        {"{12, 34}", {12, 34}}, {"{-1.5, 2e3}", {-1.5, 2000}}, {"{ 1, +2 }", {1, 2}}, {"{1,2}", {}},
        {"{1, 2, 3}", {0, 3}},  {"{nan, 1e999}", {}},          {"}1, 2{", {}},        {"", {}},
    };
    for (const auto& [text, point] : points) EXPECT_EQ(zc_pointFromString(text), point) << text;
    EXPECT_EQ(zc_rectFromString("{{10, 20}, {30, 40}}"), (ZCRect{{10, 20}, {30, 40}}));
    EXPECT_EQ(zc_pointToString({3, 0.5}), "{3, 0.5}");

    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(zc_rectFromString("{10, 20}"), ZCRect{});
    EXPECT_EQ(zc_pointFromString("{x, 2}"), (Vec2{0, 2}));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(PropertyList, JudgesEachLineByItsFirstMarker) {
    const auto root = ZCDictionary::fromText(R"(<?xml version="1.0"?>
        <dict>
            <key>crowded</key><string>lost</string>
            <key>empty</key>
            <string/>
            <key>twice</key>
            <true/>
            <string>a</b &amp;</string>
            </array>
            <key>half</key>
            <integer>2.50</integer>
            <key>list</key>
            <array>
                <array/>
                </dict>
                <real>oops</real>
                <integer>7</integer>
                <dict/>
            </array>
        </dict>
        <key>late</key>
        <true/>)");
    // A value on the same line as its key is lost, key included. The stray closing tags end
    // nothing, but what follows the root's own end, such as late, is left out.
    EXPECT_THAT(root.allKeys(), testing::ElementsAre("twice", "half", "list"));
    EXPECT_EQ(root.stringForKey("twice"), "a</b &amp;");
    EXPECT_EQ(root.stringForKey("half"), "2.50");
    // The fraction survives, so a caller must not count on a whole number here.
    EXPECT_EQ(root.intForKey("half"), 2.5);

    const ZCArray& list = *root.arrayForKey("list");
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.arrayAtIndex(1)->count(), 0);
    EXPECT_TRUE(list.dictAtIndex2(1)->isEmpty());
    // Neither the containers nor the unreadable real reach the table.
    EXPECT_EQ(list.tableWithObjects(), std::vector<ZCScalar>{7.0});
}

TEST(PropertyList, AnswersWhatIsMissingWithDefaultsAndALine) {
    const auto root = ZCDictionary::fromText("<dict>\r\n<key>cut</key>\r\n<array>\r\n<true/>");
    testing::internal::CaptureStderr();
    EXPECT_EQ(root.arrayForKey("cut"), nullptr);
    EXPECT_EQ(root.dictForKey("gone"), nullptr);
    EXPECT_EQ(root.pointForKey("gone"), Vec2{});
    // The exact match also proves that the two lookups giving null print nothing.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Point for key gone is not available\n");
}

TEST(PropertyList, DumpsWhatItRead) {
    const std::string text = plist(spriteEntry("toy", {1.5, 2}));
    std::ostringstream dump;
    ZCObject(ZCDictionary::fromText(text)).print(dump);
    // Compared byte for byte, so the layout of the dump and that of the plist helper must change
    // together.
    EXPECT_EQ(dump.str(), text);
}

}  // namespace
}  // namespace tw::test
