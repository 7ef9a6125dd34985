/*
 * Checks the rules for placing, scaling, counting and stacking car parts. The placement and scale
 * tests call free functions with plain boxes and numbers chosen just inside and just outside a
 * limit. The counting and stacking tests need real part views, so their fixture builds a car on
 * the stage and adds parts by name.
 */
#include "car/parts/config.h"
#include "editor/rules/part_counts.h"
#include "editor/rules/placement.h"
#include "editor/rules/stacking.h"
#include "editor/scaling/part_scale.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

using namespace editor;
using car::BlockType;
using testing::ElementsAre;

constexpr double gridScale = 3.125;
const car::BaseGrid grid({-100, 0}, {63, 47});

/// The box of half cells counted from 0.
Bounds cells(int column, int row, int columns = 1, int rows = 1) {
    // With the grid above, cells(4, 4, 4, 2) runs from -100 + 252 = 152 to 404 across and from 188
    // to 282 down.
    return Bounds{0, 0, 63.0 * columns, 47.0 * rows}.moved(grid.origin() + Vec2{63.0 * column, 47.0 * row});
}

TEST(Placement, EachTypeHasItsOwnMarginsAtTheToolbarAndTheScreen) {
    constexpr Bounds screen{0, 0, 2000, 2700};
    constexpr Bounds toolbar{0, 2400, 2000, 2800};
    const struct {
        BlockType type;
        double sink;      // into the toolbar
        double overstep;  // of the screen's edge
    } limits[]{{BlockType::Block, 8, 8}, {BlockType::Paster, 32, 16}, {BlockType::Wheel, 32 + 0.34 * 200, 16}};

    for (const auto& [type, sink, overstep] : limits) {
        const auto isOn = [&](Vec2 by) {
            // The box starts with its foot on the toolbar's top edge and its left side on the
            // screen's edge, so `by` is directly the depth of the sinking and of the overstep. The
            // wheel's limit grows with its size: 32 + 0.34 * 200 = 100.
            return isOnBoard(type, Bounds{0, 2200, 200, 2400}.moved(by), toolbar, screen);
        };
        EXPECT_TRUE(isOn({-overstep, sink - 1}));
        EXPECT_FALSE(isOn({0, sink + 1}));
        EXPECT_FALSE(isOn({-overstep - 1, 0}));
    }
}

TEST(Placement, BricksSnapToHalfCellsAndWheelsToQuarters) {
    // Half a step is 31.5 across and 23.5 down: 30 and 23 fall back to the line, while 33 and 24
    // go on to the next, 26 + 63 = 89 and 470 - 47 = 423. A wheel's steps are half as long, so 20
    // is past 15.75 and lands on 26 + 31.5.
    EXPECT_THAT(snapBrick({-100 + 126 + 30, 470 - 23}, grid), IsAt(26, 470));
    EXPECT_THAT(snapBrick({-100 + 126 + 33, 470 - 24}, grid), IsAt(89, 423));
    EXPECT_THAT(snapWheel({-100 + 126 + 20, 470 - 11}, grid), IsAt(57.5, 470));
}

TEST(Placement, ASmallPartIsHeldAboveAndLeftOfTheFinger) {
    // Across, the 200 of the last argument outweighs the width of 120; down, the height of 300
    // outweighs 200.
    EXPECT_THAT(offsetMove({0, 0, 120, 300}, {1000, 1000}, {200, 200}), IsAt(800, 700));
}

TEST(Placement, PlainBricksOverlapOnlyByTwiceTheInset) {
    const Bounds box = cells(4, 4, 4, 2);
    // The box is 252 wide, so moving it by 252 - 62 leaves 62 shared, which is still allowed; half
    // a unit less is an overlap.
    EXPECT_FALSE(bricksOverlap({box}, {box.moved({252 - 62, 0})}, grid, gridScale));
    EXPECT_TRUE(bricksOverlap({box}, {box.moved({252 - 62.5, 0})}, grid, gridScale));
}

TEST(Placement, ACarBodyLeavesRoomInItsHoles) {
    const Footprint body{cells(4, 4, 8, 6), blockExcept("blocks-car-pink-2")};
    EXPECT_TRUE(blockExcept("blocks-block-pink-2").empty());

    // The body covers columns 4 to 11 and rows 4 to 9. Its hole takes in columns 9 to 11 of the
    // first two rows, while column 8 is solid. Both argument orders are tried because either
    // footprint may carry the holes.
    const Footprint inHole{cells(9, 4, 3, 2)};
    const Footprint onRoof{cells(8, 4, 3, 2)};
    EXPECT_FALSE(bricksOverlap(body, inHole, grid, gridScale));
    EXPECT_FALSE(bricksOverlap(inHole, body, grid, gridScale));
    EXPECT_TRUE(bricksOverlap(onRoof, body, grid, gridScale));

    // The second body's lower two rows share columns 9 to 11 with the first body's hole; one
    // column further left they strike the solid part.
    EXPECT_FALSE(bricksOverlap(body, {cells(9, 0, 8, 6), body.holes}, grid, gridScale));
    EXPECT_TRUE(bricksOverlap(body, {cells(8, 0, 8, 6), body.holes}, grid, gridScale));
}

TEST(Placement, ACopyFitsWithinTheToleranceHoweverSmallItIs) {
    for (const Bounds place : {cells(4, 4, 4, 4), cells(4, 4)}) {
        EXPECT_TRUE(fitsOn(place.moved({37.5, -37.5}), place, gridScale));
        EXPECT_FALSE(fitsOn(place.moved({38, 0}), place, gridScale));
    }
}

TEST(PartScale, TheSliderMapsToScalesAndBack) {
    for (const auto& [value, offset] : {std::pair{0.0, -0.3}, {0.25, -0.15}, {0.5, 0}, {1, 0.5}}) {
        EXPECT_NEAR(scaleFor(0.5, settingOf(value)), 0.5 + offset, 1e-9);
        EXPECT_NEAR(sliderValueFor(offset), value, 1e-9);
    }
    // Taking 0.3 off 0.2125 would give a negative scale; the result is 0.1.
    EXPECT_EQ(scaleFor(0.2125, -1), 0.1);
    // Settings fall into bands 0.25 wide that include their upper end, and each gives the middle
    // of its band: -0.5 still belongs to -0.625, -0.49 already to -0.375. Values beyond the outer
    // levels are held at -0.625 and 0.875.
    for (const auto& [setting, level] : {std::pair{-1.0, -0.625},
                                         {-0.5, -0.625},
                                         {-0.49, -0.375},
                                         {0, -0.125},
                                         {0.2, 0.125},
                                         {1, 0.875},
                                         {3, 0.875}}) {
        EXPECT_EQ(wheelSetting(setting), level) << setting;
    }
}

class CarParts : public AppTest {
protected:
    car::PartView* add(const std::string& name, Vec2 position = {}) {
        auto& part = car.add<car::PartView>(name, car::PartPicture{nullptr, {100, 100}});
        part.setPosition(position);
        return &part;
    }

    car::CarGroup& car = stage.add<car::CarGroup>();
    PartCounts counts;
};

TEST_F(CarParts, TheSixteenthWheelDisplacesTheFifteenth) {
    car::PartView* last = nullptr;
    // increase() returns the part that has to give way, or null while there is room. It is the
    // latest wheel counted, not the oldest, and the count allows for its loss at once, so it stays
    // at 15.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(counts.increase(*(last = add("equips-tire-1-3"))), nullptr);
    car::PartView* sixteenth = add("equips-tire-1-3");
    EXPECT_EQ(counts.increase(*sixteenth), last);
    EXPECT_EQ(counts.increase(*add("equips-tire-2-3")), sixteenth);
    EXPECT_EQ(counts.wheels(), 15);
}

TEST_F(CarParts, ASecondPropellerDisplacesTheFirst) {
    car::PartView* first = add("pasters-airscrew1-nil-33");
    EXPECT_EQ(counts.increase(*first), nullptr);
    EXPECT_EQ(counts.increase(*add("pasters-star-nil-37")), nullptr);
    EXPECT_EQ(counts.increase(*add("pasters-star-nil-37")), nullptr);
    EXPECT_EQ(counts.increase(*add("pasters-airscrew1-nil-33")), first);
}

TEST_F(CarParts, LowBricksLieBehindHighOnesAndWheelsBeforeTheStickersTheyTouch) {
    auto* high = add("blocks-block-red-1", {0, 100});
    auto* nearWheel = add("equips-tire-1-3", {0, 300});
    auto* farWheel = add("equips-tire-1-3", {500, 300});
    auto* sticker = add("pasters-star-nil-37", {50, 300});
    auto* low = add("blocks-block-red-1", {0, 200});

    // Parts are 100 wide, so the sticker at x = 50 touches the wheel at 0 but not the one at 500.
    // A larger y is lower on the screen, and parts() runs from back to front.
    bringForward(*sticker, car);
    bringForward(*low, car);
    sortBricks(car);
    EXPECT_THAT(car.parts(), ElementsAre(low, high, farWheel, sticker, nearWheel));
}

}  // namespace
}  // namespace tw::test
