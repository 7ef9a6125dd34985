/*
 * Checks what the program knows about parts before they form a car: what a name reveals, how a
 * picture's size becomes a brick's size, the list of courses and the lock table. The first tests
 * call plain functions. Those in Catalogue need the whole app, because they make views on the
 * stage through Config or go through the lock file.
 */
#include <nlohmann/json.hpp>

#include "car/courses/course.h"
#include "car/parts/config.h"
#include "car/parts/equipment_table.h"
#include "car/views/carriage.h"
#include "car/views/outline_group.h"
#include "runtime/display/shapes.h"
#include "support/app_test.h"

namespace tw::car {
namespace {

using test::IsAt;

// The answers come from the name alone. A word counts by its place, so pasters-tire-x-1 is a
// paster and not a wheel, and an empty name falls back to a block of full size.
TEST(PartName, TellsTypeSizeShapeAndEquipment) {
    struct Case {
        const char* name;
        BlockType type;
        double scale;
        bool polygonal;
        // Cases that leave this out expect no equipment.
        std::optional<EquipAnimation> equipment;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"blocks-car-white-1", BlockType::Block, 1, true},
             {"blocks-block-white", BlockType::Block, 1, false},
             {"equips-window-grey-1", BlockType::Block, 1, false},
             {"equips-light-red-2", BlockType::Block, 1, false, EquipAnimation::LightRed},
             {"equips-light-blue-1", BlockType::Block, 1, false},
             {"equips-tire-5-3-m", BlockType::Wheel, 0.75, false},
             {"equips-paster-x-1-s", BlockType::Paster, 0.5, false},
             {"pasters-tire-x-1", BlockType::Paster, 1, false},
             {"pasters-letter-nil-m", BlockType::Paster, 1, false},
             {"pasters-mix-spine-guang3", BlockType::Paster, 1, false, EquipAnimation::Guanzi2},
             {"", BlockType::Block, 1, false},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getBlockType(c.name), c.type);
        EXPECT_EQ(getBlockScaleExt(c.name), c.scale);
        EXPECT_EQ(checkPolygonalBlock(c.name), c.polygonal);
        EXPECT_EQ(checkEquip(c.name), c.equipment);
    }
    // The size suffix is not part of the file name, since the sizes of a tire share one picture.
    // In the letter pasters the last letter is the subject itself and must stay, which is also why
    // their scale is 1.
    EXPECT_THAT(Config::getBlockPath("equips-tire-5-3-m"), testing::EndsWith("/blocks/equips/equips-tire-5-3.png"));
    EXPECT_THAT(Config::getBlockPath("pasters-letter-nil-s"), testing::EndsWith("/pasters-letter-nil-s.png"));
}

// The expected heights come to 94 for every 150 of the picture, two half cells. A picture 100 high
// gives 62.67, and one 190 high has 40 to spare, which become a strip of 25.07 on top. The width
// of 400 comes to about 250.7 and is brought to 4 half cells, 252.
TEST(BrickShape, CoversWholeHalfCellsAndKeepsItsStudsAbove) {
    constexpr Size halfCell{63, 47};
    EXPECT_EQ(BrickShape({400, 150}, halfCell).size, (Size{252, 94}));
    EXPECT_FALSE(BrickShape({400, 150}, halfCell).hasTopStrip());
    EXPECT_FALSE(BrickShape({150, 100}, halfCell).hasTopStrip());
    EXPECT_NEAR(BrickShape({150, 100}, halfCell).size.height, 62.67, 0.01);
    EXPECT_NEAR(BrickShape({200, 190}, halfCell).topStrip, 25.07, 0.01);
}

// The key and the id of a course are different numbers and must not be mixed up: key 53 has id 21.
// The free course leads the list and makes 57 of the 56 templates, and an unused key yields a null
// pointer.
TEST(Courses, ComeInTheirOrder) {
    const auto courses = allCourses();
    ASSERT_EQ(courses.size(), 57u);
    EXPECT_EQ(courses[0].key, "free");
    EXPECT_FALSE(courses[0].hint);
    EXPECT_EQ(courses[1].key, "51");
    EXPECT_EQ(findCourse("53")->id, 21);
    EXPECT_EQ(findCourse("15")->id, 54);
    EXPECT_EQ(courses.back().key, "58");
    EXPECT_EQ(findCourse("14"), nullptr);
}

class Catalogue : public test::AppTest {
protected:
    Config& config = app.service<Config>();
    // The same file that LockTable reads and writes, so the test can plant contents in it.
    const FilePath lockFile{"lock.data", Directory::Documents};
};

// A new brick is centred on (0, 0), but its position refers to the lower left corner. After
// setPosition the centre therefore lies half a width to the right of the given point and half a
// height above it.
TEST_F(Catalogue, ABrickStandsOnItsBottomLeftCorner) {
    EXPECT_EQ(config.halfCell(), (Size{63, 47}));
    const auto name = "blocks-block-red-9";
    const Size size = config.getBlockWH(name, config.halfCell());
    PartView& brick = config.createMeshBlock(stage, name, config.halfCell());
    EXPECT_THAT(brick.contentBounds().center(), IsAt(0, 0));

    brick.setPosition({126, 470});
    EXPECT_THAT(brick.contentBounds().center(), IsAt(126 + size.width / 2, 470 - size.height / 2));
}

// createBlock and the outline throw, while createBlockIcon2 returns null, so callers have to
// handle the two differently. In both cases nothing half made may remain on the stage.
TEST_F(Catalogue, AnUnknownNameMakesNothing) {
    const size_t before = stage.objectCount();
    for (const auto name : {"blocks-block-red-9999", "../../../image_info", ""}) {
        EXPECT_THROW(config.createBlock(stage, name), Error);
        EXPECT_THROW(stage.add<OutlineGroup>(app, name), Error);
        EXPECT_EQ(config.createBlockIcon2(stage, name), nullptr);
    }
    EXPECT_EQ(stage.objectCount(), before);
}

TEST_F(Catalogue, KeepsTheLockTable) {
    EXPECT_EQ(readJson(engine.files, lockFile)->size(), 171u);

    // The value 7 is no boolean, and its entry must read as unlocked without spoiling the others.
    ASSERT_TRUE(engine.files.write(lockFile, R"({"a": true, "b": true, "c": 7})"));
    // The change is made through a temporary table and read through a new one, so it has to pass
    // through the file.
    LockTable(app).unlock("a");
    const LockTable table(app);
    EXPECT_FALSE(table.isLocked("a"));
    EXPECT_TRUE(table.isLocked("b"));
    EXPECT_FALSE(table.isLocked("c"));

    // A file cut off in the middle falls back to the built-in table.
    ASSERT_TRUE(engine.files.write(lockFile, "[tr"));
    EXPECT_EQ(LockTable(app).entries(), LockTable::blockLockInfo());
}

TEST_F(Catalogue, AnOutlineKeepsItsWidthAtAnyScale) {
    auto& wheel = stage.add<OutlineGroup>(app, "equips-tire-1-3");
    wheel.setScale(2);
    // The width is not corrected by setScale itself; scaleOutline must follow it. The outline then
    // stands out by 4 on either side, measured on the screen, even at double scale.
    wheel.scaleOutline();
    EXPECT_NEAR(wheel.selectedOutline().contentWidth(), wheel.image().contentWidth() + 8, 1e-6);
    // The first child is drawn first, so the outline lies behind the picture.
    EXPECT_EQ(&wheel.child(0), &wheel.selectedOutline());
}

// The origin follows the middle of the pieces: after the move they span 10 to 50 by 0 to 10, which
// puts it at (30, 5).
TEST_F(Catalogue, ACarriageKeepsItsOriginAmidItsPieces) {
    auto& carriage = stage.add<Carriage>("test");
    carriage.addCutoff(stage.add<Rect>(Bounds{0, 0, 40, 10}), true);
    carriage.translate({10, 0});
    EXPECT_EQ(carriage.contentBounds(), (Bounds{10, 0, 50, 10}));
    EXPECT_THAT(carriage.position(), IsAt(30, 5));

    // The outline is a child of the group like the pieces but is not counted as one of them.
    carriage.selectedOutline = carriage.add<Rect>(Size{1, 1});
    EXPECT_EQ(carriage.getChildrenNum(), 1u);
}

}  // namespace
}  // namespace tw::car
