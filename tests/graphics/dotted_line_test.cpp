/*
 * Checks how a line lays out its dashes, first by its width and position, then by reading pixels
 * of a screenshot.
 */
#include "graphics/lines/dotted_line.h"

#include "support/engine_test.h"

namespace tw::graphics {
namespace {

using DottedLines = test::EngineTest;

// The pitch is dash plus gap: 99 / 18 = 5.5 rounds to 6 dashes, which span 6 * 18 - 8 = 100 with
// the middle at 50. A pitch of zero or less gives no dashes.
TEST_F(DottedLines, RoundTheirNumberOfDashes) {
    const struct {
        double length;
        double gap;
        size_t dashes;
        double middle;
    } cases[] = {{99, 8, 6, 50}, {95, 8, 5, 41}, {0, 8, 0, 0}, {99, -10, 0, 0}, {99, -30, 0, 0}};
    for (const auto& [length, gap, dashes, middle] : cases) {
        const auto& line = stage.add<DottedLine>({.to = {length, 0}, .segmentWidth = 10, .interpolation = gap});
        EXPECT_NEAR(line.width(), dashes == 0 ? 0 : dashes * (10 + gap) - gap, 1e-6) << length;
        EXPECT_THAT(line.position(), test::IsAt(middle, 0)) << length;
    }
}

TEST_F(DottedLines, TheVariableOneShowsItsDashesInPlaceAndSlides) {
    auto& line = stage.add<VariableDottedLine>(
        {.from = {0, 400}, .to = {1600, 400}, .segmentWidth = 200, .interpolation = 200, .strokeWidth = 40});
    const auto whiteAt = [&](double x) {
        const double zoom = engine.viewport.pixelsPerUnit();
        return engine.graphics.screenshot(stage).at(static_cast<int>(x * zoom), static_cast<int>(400 * zoom)).r > 200;
    };
    // With a pitch of 400, dashes cover 0 to 200 and 400 to 600, so 500 is in a dash and 300 in a
    // gap.
    EXPECT_TRUE(whiteAt(500));
    EXPECT_FALSE(whiteAt(300));
    line.shrink(0.875);
    EXPECT_TRUE(whiteAt(300));
}

}  // namespace
}  // namespace tw::graphics
