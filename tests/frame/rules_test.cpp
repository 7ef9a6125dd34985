/*
 * Pins down small rules of the frame library by worked examples: geometry, text and colour
 * parsing, log lines, counters, a list and screen layout. Most lines pass literal input to one
 * function and compare the full result. The tests are plain TESTs without a fixture and share only
 * the type aliases below, so they do not depend on each other's order. FieldsAre matches the
 * members of a result by position, so reordering the members of such a struct changes what those
 * lines check.
 */
#include "frame/collections/counter.h"
#include "frame/collections/list.h"
#include "frame/collections/step_control.h"
#include "frame/collections/tags.h"
#include "frame/display/colors.h"
#include "frame/log/logger.h"
#include "frame/math/boxes.h"
#include "frame/math/page_layout.h"
#include "frame/math/points.h"
#include "frame/math/util.h"
#include "frame/math/vector.h"
#include "frame/settings/platform_tests.h"
#include "frame/text/strings.h"
#include "support/engine_test.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;
using Points = std::vector<Vec2>;

TEST(Geometry, SegmentsMeetByThreeRules) {
    using Meeting = std::optional<Vec2>;
    const struct {
        Vec2 a, b, c, d;
        // The first column is what findIntersection gives, the second what the other two functions
        // give; an empty optional means no meeting. They part only on collinear overlap: for
        // (0,0)-(2,0) and (1,0)-(3,0) the first gives (1,0), the end of the second segment that
        // lies on the first. When the first segment lies wholly inside the second, as in the sixth
        // row, it too gives nothing. In the last row the lines would cross at (2.5, 2.5), beyond
        // the first segment.
        Meeting touching, crossing;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, Vec2{1, 1}, Vec2{1, 1}},
        {{0, 0}, {2, 0}, {1, 0}, {1, 5}, Vec2{1, 0}, Vec2{1, 0}},
        {{1, 0}, {1, 5}, {0, 1}, {2, 3}, Vec2{1, 2}, Vec2{1, 2}},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, Vec2{1, 0}, {}},
        {{0, 0}, {0, 2}, {0, 1}, {0, 3}, Vec2{0, 1}, {}},
        {{1, 0}, {2, 0}, {0, 0}, {3, 0}, {}, {}},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {}, {}},
        {{0, 0}, {1, 1}, {0, 5}, {5, 0}, {}, {}},
    };
    for (const auto& [a, b, c, d, touching, crossing] : cases) {
        EXPECT_EQ(util::findIntersection(a, b, c, d), touching);
        EXPECT_EQ(util::detectIntersect(a, b, c, d), crossing);
        EXPECT_EQ(util::segmentsIntersection(a, b, c, d), crossing);
    }
}

TEST(Geometry, PolygonsAndPolylines) {
    const Points square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // A positive distance shrinks the square: its corners move 0.1 inwards on both axes, so the
    // side goes from 1 to 0.8.
    EXPECT_THAT(util::zoomPolygon(square, 0.1),
                ElementsAre(IsAt(0.1, 0.1), IsAt(0.9, 0.1), IsAt(0.9, 0.9), IsAt(0.1, 0.9)));
    // The corners run counter-clockwise with y pointing up; with y pointing down the same order
    // would look clockwise.
    EXPECT_FALSE(util::isClockwise(square));
    EXPECT_TRUE(isPointInPolygon(square, {0.5, 0.5}));
    EXPECT_FALSE(isPointInPolygon(square, {1.5, 0.5}));
    // Corners stay, and a long edge gets a point after each step of 1. The edge of length 2.5
    // therefore ends with a shorter piece of 0.5.
    EXPECT_EQ(util::linearInterpolation(Points{{0, 0}, {1, 0}, {1, 2.5}}, 1),
              (Points{{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 2.5}}));
    // The foot of the perpendicular may lie beyond the segment, which the false reports. hit()
    // stops at the nearest end instead: from (15, 5) to (10, 0) the squared distance is 25 + 25 =
    // 50, at position 1 along the segment.
    EXPECT_THAT(util::projectPointLine({15, 5}, {0, 0}, {10, 0}), FieldsAre(IsAt(15, 0), false));
    EXPECT_THAT(util::hit({15, 5}, {0, 0}, {10, 0}), FieldsAre(50, IsAt(10, 0), 1));
    EXPECT_THAT(util::offsetSegment({{0, 0}, {4, 0}}, 2).end, IsAt(4, 2));
    // Turned by 90 degrees the 4 by 2 rectangle spans 2 by 4, so its first corner is (10 + 1, 10 -
    // 2).
    EXPECT_THAT(applyRectangleShape({10, 10}, {4, 2}, 90)[0], IsAt(11, 8));
    EXPECT_EQ(Vector().norm().toString(), "(0, 0)");
}

TEST(Geometry, AnglesAndBoxes) {
    // Both ends of the range -180 to 180 are kept, so the sign of the input decides at the edge:
    // 540 - 360 = 180, but -540 + 360 = -180.
    const std::pair<double, double> turns[] = {{360, 0}, {540, 180}, {-540, -180}, {181, -179}, {-190, 170}};
    for (const auto& [given, expected] : turns) EXPECT_EQ(angleTranslate(given), expected);
    EXPECT_EQ(angleOf({0, 0}, {-1, 0}), 180);

    const Bounds box{0, 0, 10, 10};
    // A shared edge at x = 10 counts as a meeting here, but not for the second function with its
    // extra arguments of 1.
    EXPECT_TRUE(checkBoxIntersection(box, box.moved({10, 0})));
    EXPECT_FALSE(checkBoxIntersection2(box, box.moved({10, 0}), 1, 1));
    // The result is the new centre and whether the box had to move. The 4 by 8 box shifts by (3,
    // -2) to fit inside, which takes its centre from (-1, 8) to (2, 6). rejectBB pushes outwards
    // on both axes: the 2 by 2 box goes from centre (2, 8) to (-1, 11), touching the corner from
    // outside.
    EXPECT_THAT(clampBoxInToBox({-3, 4, 1, 12}, box), FieldsAre(IsAt(2, 6), true));
    EXPECT_THAT(rejectBB({1, 7, 3, 9}, box), FieldsAre(IsAt(-1, 11), true));
}

TEST(Texts, Splitting) {
    // split keeps an empty piece between two separators but drops those at the ends; fastSplit
    // drops the inner ones as well.
    EXPECT_THAT(split("a||b", "|"), ElementsAre("a", "", "b"));
    EXPECT_THAT(split("|a|", "|"), ElementsAre("a"));
    EXPECT_THAT(split("a, b,c", Pattern(", ?")), ElementsAre("a", "b", "c"));
    EXPECT_THAT(fastSplit("-a--b-", '-'), ElementsAre("a", "b"));
    EXPECT_THAT(spaces2underbars("a b\tc"), FieldsAre("a_b_c", 2));
    EXPECT_EQ(numOfPatternMatch("aaa", Pattern("^a")), 1);
    // Positions count from 1, and an end past the last word is cut to it.
    EXPECT_EQ(TextPieces::words("a b c").range(2, 9), "b c");
    EXPECT_EQ(TextPieces::words("a b c").with(2, "x"), "a x c");
    EXPECT_EQ(lpad("42", 5, '0') + rpad("long", 2), "00042long");
    EXPECT_EQ(lowerCase("Car-9 \xc9T\xc9"), "car-9 \xc9t\xc9") << "only ASCII capitals change";
    // The entry with value 0 moves behind the others, to 2, and NUMBER_OF_TAGS gets no entry of
    // its own.
    EXPECT_THAT(getTagArray({{"DEFAULT", 0}, {"Car", 1}, {"NUMBER_OF_TAGS", 2}}),
                ElementsAre(Pair(1, "car"), Pair(2, "default")));
}

TEST(Texts, Numbers) {
    const std::vector<std::pair<std::string_view, double>> numbers{{"7", 7}, {" \t-2.5\r\n", -2.5}, {"+3", 3}};
    for (const auto& [text, number] : numbers) EXPECT_EQ(parseDecimal(text), number) << text;
    // The whole text has to be one finite number: 1e999 overflows a double, and "2px" has a rest
    // that is not part of the number.
    const std::vector<std::string_view> notNumbers{"+-3", "", "  ", "1e999", "nan", "4 2", "2px"};
    for (const std::string_view text : notNumbers) EXPECT_EQ(parseDecimal(text), std::nullopt) << text;
    EXPECT_EQ(trimmed("\r\n a b\t "), "a b");
    EXPECT_EQ(trimmed(" \t"), "");
    EXPECT_TRUE(isLetterOrDigit('z') && isLetterOrDigit('Q') && isLetterOrDigit('0'));
    // The last character is negative where char is signed, so it must be refused without being
    // used as a table index.
    EXPECT_FALSE(isLetterOrDigit('_') || isLetterOrDigit('-') || isLetterOrDigit('\xe9'));
}

TEST(Texts, Colours) {
    EXPECT_EQ(hexColor("#ff 00 00"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(hexColor(""), Color::white());
    // Characters that are not hex digits count as f, so "zz" is 255 and "0g" is 15. The fourth
    // pair is the alpha, 0x40 = 64, and what follows it is ignored.
    EXPECT_EQ(hexColor("zz0g0040ff"), (Color{1, 15 / 255.0, 0, 64 / 255.0}));
    EXPECT_EQ(hex2rgb("#ff80"), (Color{1 / 255.0, 0xf8 / 255.0, 0, 1}));
}

TEST(Texts, LogLines) {
    Logger log({.name = "car", .debugMode = false});
    testing::internal::CaptureStderr();
    log.debug("hidden");
    log.setShowPath(true);
    log.error("{} wheels", 3);
    // The file name is that of the caller without its folders, so renaming this file changes the
    // expected text.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ERROR][car][rules_test.cpp]3 wheels\n");
}

TEST(Counters, FireOnTheirStep) {
    Random random(1);
    CircularCounter counter(random, 3);
    std::string runs;
    for (int i = 0; i < 6; ++i) runs += counter.run() ? '!' : '.';
    // reset() does not bring back the starting position: a new counter fires on its third call,
    // this one on its second. The fixed seed keeps the run repeatable.
    counter.reset();
    for (int i = 0; i < 2; ++i) runs += counter.run() ? '!' : '.';
    EXPECT_EQ(runs, "..!..!.!");

    StepControl steps(2);
    steps.forward();
    steps.forward();
    EXPECT_EQ(steps.step, 2);
}

TEST(Counters, AListIsWalkedFromItsNewest) {
    List<char> list;
    EXPECT_THROW(list.pop(), Error);
    for (const char c : {'a', 'b', 'c', 'd'}) list.push(c);
    // pop() takes the oldest item, 'a', while each() goes from the newest back and stops once the
    // callback returns true. It sees 'd' and 'c' and does not reach 'b'.
    std::string seen(1, list.pop());
    list.each([&](char c) { return (seen += c).ends_with('c'); });
    EXPECT_EQ(seen, "adc");
}

TEST(Screens, TheSafeAreaIsSymmetricAndReachesPastTheCanvas) {
    const Screen screen({Screen::design, {1024, 2000}}, {.top = 100, .left = 8, .bottom = 30});
    // The height is 2000 / 0.5 = 4000 units. The larger inset, 100, comes off both top and bottom,
    // leaving 3800 = 534 + 3266. The left inset comes off its own side only, so the right edge
    // stays at 1024 / 0.5 = 2048.
    EXPECT_EQ(screen.bounds(), (Bounds{8, -534, 2048, 3266}));
    EXPECT_EQ(screen.RATIO, 0.5);

    const auto slots = layoutSetting(screen, {.area = {0, 0, 300, 200}, .row = 2, .column = 3, .moveW = 600}, 7);
    // Cells are 100 by 100 and slots a tenth smaller. Index 5 is the last cell of the first page;
    // index 6 opens the second, moved by 600.
    EXPECT_THAT(slots.at(5), FieldsAre(IsAt(250, 150), Size{90, 90}));
    EXPECT_THAT(slots.back().center, IsAt(650, 50));

    const Device android{.platform = Platform::Android, .approximateDpi = 100};
    EXPECT_TRUE(PlatformTests(android, {330, 550}).isTablet());
    EXPECT_FALSE(PlatformTests(android, {320, 600}).isTablet());
}

TEST(Screens, ATabletIsWiderAndTallerThanAPhone) {
    for (const auto& [inches, tablet] : std::initializer_list<std::pair<Size, bool>>{
             {{3.3, 5.5}, true}, {{4.6, 7.1}, true}, {{20, 11.25}, true}, {{3.25, 8}, false}, {{4, 5.4}, false}}) {
        EXPECT_EQ(isTabletSized(inches), tablet) << inches.width << " x " << inches.height;
    }

    // On Linux the display's own size counts, whatever the window's; a display that gives none is no tablet.
    const PixelSize window{600, 800};
    for (const auto& [platform, display, tablet] :
         std::initializer_list<std::tuple<Platform, std::optional<Size>, bool>>{
             {Platform::Linux, Size{14.2, 8}, true},
             {Platform::Linux, Size{2.5, 5}, false},
             {Platform::Linux, std::nullopt, false},
             {Platform::MacOs, Size{14.2, 8}, false}}) {
        // At 400 dots per inch the window is only 1.5 by 2 inches, so the first row can be true
        // only through the display's size.
        const Device device{.platform = platform, .approximateDpi = 400, .displayInches = display};
        EXPECT_EQ(PlatformTests(device, window).isTablet(), tablet) << device.platformName();
    }
}

}  // namespace
}  // namespace tw::test
