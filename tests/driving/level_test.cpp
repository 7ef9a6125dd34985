/*
 * Checks a level on its way from text to picture: parsing, the grid and pan arithmetic, and then
 * the view that is built from the parsed records. The view tests write items with levelText(),
 * parse them and put a LevelView on the stage, then compare bounds on the screen before and after
 * zooming, panning or entering a run. The helpers between the tests gather those bounds.
 * ShippedLevel repeats the overview check on the game's own levels in several window sizes.
 */
#include "driving/build/level_view.h"
#include "driving/level/build_rules.h"
#include "driving/level/grids.h"
#include "driving/level/level_sprites.h"
#include "driving/level_text.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

using namespace driving;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Changes the first occurrence only. If the text does not occur, find() gives npos and replace()
// throws, so a case that no longer matches the level text cannot pass unnoticed.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(LevelDocument, ReadsItemsToTheLetter) {
    // Four properties leave one action: the first onLoad counts although it is empty, and the
    // second one, the one marked "other" and the colour add nothing.
    const std::string properties = propertyText("onLoad", "") + propertyText("onLoad", "star") +
                                   propertyText("onRoleCollied", "", "other") + propertyText("colour", "red");
    const std::string text = levelText({{"art\\props\\props-8"},
                                        {"props-15"},
                                        {.name = "kuai-1", .fixed = "True", .flipY = "False", .properties = properties},
                                        {"props-9"}});
    const std::vector<ItemRecord> items = parseLevel(text, "7.xml")->layers.at(0);

    // Four items are written and three come back: "props-15" is dropped, so "kuai-1" moves up to
    // index 1. Of a path with backslashes only the last part is kept as the name.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].name, "props-8");
    // Case matters in both flags: "True" does not make the item fixed, and "False" does not keep
    // it from being flipped.
    EXPECT_FALSE(items[1].isFixed);
    EXPECT_THAT(items[1].flip, IsAt(1, -1));
    EXPECT_THAT(items[1].actions, ElementsAre(Pair(Trigger::OnLoad, "")));
}

TEST(LevelDocument, NamesTheFileAndTheItemThatIsWrong) {
    // The first item has a position of its own, so that replacing its 7 or 8 hits that item and no
    // other.
    const std::string good = levelText({{"kuai-1", {7, 8}}, {"props-8"}, {"props-9"}});
    const std::pair<std::string, std::string> cases[] = {
        {replaced(good, "<X>7<", "<X>seven<"), R"(item 1 "kuai-1": "seven" in Position is not a number)"},
        {replaced(good, "<Y>8</Y>", ""), R"(item 1 "kuai-1": Position needs two numbers)"},
        {replaced(good, "<Rotation>0</Rotation>", ""), R"(item 1 "kuai-1": Rotation is missing)"},
        {replaced(good, "<asset_name>props-8</asset_name>", ""), "item 2: asset_name is missing"},
        {replaced(good, "props-9", "props-1"), "the end mark"},
        {replaced(good, "props-8", "props-1"), "the start mark"},
        {good.substr(0, 60), ""},
    };
    for (const auto& [text, message] : cases) {
        const auto level = parseLevel(text, "7.xml");
        // The error may be read only when there is no level, so this has to stop the test. The
        // case of the cut-off text has an empty message, which every reason contains; it checks
        // the file name alone.
        ASSERT_FALSE(level) << message;
        EXPECT_THAT(level.error().reason, AllOf(HasSubstr("7.xml"), HasSubstr(message)));
    }
}

TEST(Grids, ACellHoldsItsFarEdges) {
    // Three columns and two rows, numbered from 1 along each row. A point on a shared edge belongs
    // to the cell before it, so x = 50 is still column 1, and (50.5, 51) is column 2 of row 2: 3 +
    // 2 = 5.
    const Grids grid({0, 0, 150, 100}, {50, 50});
    EXPECT_EQ(grid.gridInPos({50, 1})->column, 1);
    EXPECT_EQ(grid.gridInPos({50.5, 51})->id, 5);
    // The area's near edge is the far edge of no cell, so x = 0 lies outside.
    EXPECT_FALSE(grid.gridInPos({0, 1}));
    EXPECT_THAT(grid.gridInId(6)->center, IsAt(125, 75));
    EXPECT_FALSE(grid.gridInId(7));

    EXPECT_THAT(snapped({130, 260}), IsAt(150, 250));
    // Exactly halfway goes to the smaller number on both sides of zero: 125 becomes 100 and,
    // below, -125 becomes -150.
    EXPECT_THAT(snapped({125, 275}), IsAt(100, 250));
    EXPECT_THAT(snapped({-125, -276}), IsAt(-150, -300));
}

TEST(LimitTranslation, StopsEachAxisByItself) {
    const Bounds box{0, 0, 100, 100};
    const Bounds view{0, 0, 500, 500};
    // A step of -101 would take the box, 100 wide, wholly out of view, so x is refused altogether
    // while y keeps its 30.
    EXPECT_THAT(limitTranslation(box, view, {-101, 30}, false), IsAt(0, 30));
    // With the last argument true a step is shortened instead: the box stops where it just touches
    // the view, at -100 on the left and 500 at the bottom.
    EXPECT_THAT(limitTranslation(box, view, {-300, 700}, true), IsAt(-100, 500));
}

class LevelTest : public AppTest {
protected:
    // The text has to parse, as the result is used unchecked. The stage owns the view, and the
    // reference lasts until the view is removed.
    LevelView& show(const std::vector<ItemText>& items) {
        return stage.add<LevelView>(app, *parseLevel(levelText(items), "test.xml"));
    }
};

TEST_F(LevelTest, ItemsStandOnTheirCornersWithTheEndMarkInTheMiddleAndTheRoadOnTheGrid) {
    const BuildLevel& level = show({{"kuai-2", {1010, 510}, "true", "true", "true"},
                                    {"props-6", {2010, 310}},
                                    {"kuai-1", {}, "false"},
                                    {"props-8"},
                                    {"props-9", {3000, 0}}})
                                  .level();
    const std::vector<LevelItem*> members = level.getAllMembers();
    // The movable "kuai-1" is not among the members; the other four items are, the two marks
    // included.
    ASSERT_EQ(members.size(), 4);
    EXPECT_EQ(level.movables().at(0).name, "kuai-1");

    const Bounds ramp = members[0]->sprite().contentBounds();
    const Bounds star = members[1]->sprite().contentBounds();
    // The file puts the star at (2010, 310) and the ramp at (1010, 510). Their lower left corners
    // stay that far apart although the ramp is flipped both ways and put on the grid.
    EXPECT_THAT((Vec2{star.xMin - ramp.xMin, star.yMax - ramp.yMax}), IsAt(1000, -200));
    EXPECT_NEAR(star.width(), 1.5 * members[1]->sprite().width(), 1e-6);

    const Vec2 corner = members[0]->object().position();
    EXPECT_THAT(snapped(corner), IsAt(corner.x, corner.y));
    EXPECT_THAT(level.endPosMark().localToContent(), IsNear(app.screen.CX, app.screen.CY, 36));
}

/// What the ground holds beside the level, its marks and its props.
std::vector<const Shape*> skirtOf(const LevelView& view) {
    std::vector<const Shape*> shapes;
    // The lambda calls itself to go down through nested groups, which needs a std::function with a
    // name.
    const std::function<void(const DisplayObject&)> collect = [&](const DisplayObject& object) {
        if (const auto* shape = dynamic_cast<const Shape*>(&object)) shapes.push_back(shape);
        if (const Group* group = object.asGroup()) {
            for (const DisplayObject* child : group->childView()) collect(*child);
        }
    };
    const BuildLevel& level = view.level();
    for (const DisplayObject* child : view.ground().childView()) {
        // These four are left out along with everything inside them; any other direct child of the
        // ground counts.
        if (child != &level && child != &level.startPosMark() && child != &level.endPosMark() &&
            child != &view.buildGroup())
            collect(*child);
    }
    return shapes;
}

/// Around all the level's items whose names are chosen, on the screen.
Bounds boundsWhere(const LevelView& view, const std::function<bool(std::string_view name)>& isChosen) {
    // Starts without a box, since an empty one at the origin would be drawn into the union. If no
    // item is chosen, value() throws.
    std::optional<Bounds> box;
    for (const LevelItem* item : view.level().getAllMembers()) {
        const Bounds piece = item->sprite().contentBounds();
        if (isChosen(item->name())) box = box ? box->united(piece) : piece;
    }
    return box.value();
}

/// Around all the level's items of that name, on the screen.
Bounds boundsOf(const LevelView& view, std::string_view name) {
    return boundsWhere(view, [&](std::string_view itemName) { return itemName == name; });
}

/// How far right of the start mark the end mark stands, on the screen.
double marksApart(const BuildLevel& level) {
    // Panning moves both marks alike, so this changes with the zoom only. Its ratio before and
    // after gives the change of scale.
    return level.endPosMark().localToContent().x - level.startPosMark().localToContent().x;
}

/// A road with the ground that a shipped level has at its ends and below: far road on its earth, with scenery on it,
/// and the depths and the keel under them all, with a find deep in the depths.
std::vector<ItemText> roadWithItsGround() {
    // The items written here are part of the level rather than the toolbar, so boundsOf() can find
    // them by name.
    const auto farRoad = [](double x) { return ItemText{.name = "prop-far-road-1600", .position = {x, 200}}; };
    return flatRoad(0, {farRoad(-4800),
                        farRoad(-3200),
                        farRoad(4800),
                        farRoad(6400),
                        {.name = "prop-crane", .position = {-4000, 200}},
                        {.name = "prop-earth", .position = {-4800, 3000}, .scale = {200, 44}},
                        {.name = "prop-depths", .position = {-4800, 3000}, .scale = {200, 20}},
                        {.name = "prop-underside", .position = {-4800, 3400}, .scale = {10, 1}},
                        {.name = "prop-gem", .position = {0, 4400}}});
}

TEST_F(LevelTest, TheWorldGoesOnInTheLevelsOwnPicturesToTheEdgesOfTheOverview) {
    LevelView& view = show(roadWithItsGround());
    view.zoomInBuilding();
    view.showOverview();

    const auto skirt = skirtOf(view);
    ASSERT_FALSE(skirt.empty());
    Bounds covered = skirt.front()->contentBounds();
    for (const Shape* piece : skirt) covered = covered.united(piece->contentBounds());
    const Bounds screen = app.screen.bounds();
    EXPECT_LT(covered.xMin, screen.xMin);
    EXPECT_GT(covered.xMax, screen.xMax);
    EXPECT_GT(covered.yMax, screen.yMax);
    EXPECT_DOUBLE_EQ(covered.yMin, boundsOf(view, "prop-far-road-1600").yMin) << "the road goes on at its own height";
    // Looks for one surrounding piece whose top lies level with the top of "prop-underside".
    EXPECT_THAT(skirt, testing::Contains(testing::Truly([&](const Shape* piece) {
                    return std::abs(piece->contentBounds().yMin - boundsOf(view, "prop-underside").yMin) < 1e-6;
                })))
        << "the earth below begins where the keel does, and hides it";

    // The surroundings have to take the level's tint, or a seam would show where the two meet.
    view.tintLevel(Color::grey(0.5));
    for (const Shape* piece : skirt) EXPECT_EQ(piece->fillColor(), Color::grey(0.5));
}

/// The level is the road that the car meets, from its first stretch to its last, and what stands on it: the far road
/// beyond its ends, the scenery there and the plain earth below are only there to be seen.
TEST_F(LevelTest, TheOverviewAndThePanMeasureTheRoadThatTheCarMeets) {
    LevelView& view = show(roadWithItsGround());
    const BuildLevel& level = view.level();
    const Bounds road = boundsOf(view, "kuai-flat-1600");
    // y grows downwards, so the smaller yMin belongs to the taller mark.
    const double highest = std::min(boundsOf(view, startMarkName).yMin, boundsOf(view, endMarkName).yMin);
    // Measured before any zooming, in the same state as the distance between the marks, so that
    // both can be scaled by one factor.
    const Size size{road.width(), boundsOf(view, "prop-depths").yMin - highest};
    const double apart = marksApart(level);

    view.zoomInBuilding();
    view.showOverview();
    const Screen& screen = app.screen;
    // The margin of 100 is for both sides together, and the tighter direction decides.
    const double fit = std::min((screen.RW - 100) / size.width, (screen.RH - 100) / size.height);
    EXPECT_NEAR(marksApart(level), 0.6 * fit * apart, 0.002 * marksApart(level));

    // Zoomed out, the level stops with its road's ends still on the screen, and above its plain earth.
    view.zoomOutBuilding();
    const Bounds& seen = view.viewBoundary();
    // pan() returns the step it really made, so a zero step means that the limit is reached. The
    // loop ends only because the view has limits.
    const auto panAllTheWay = [&](Vec2 step) {
        while (view.pan(step) != Vec2{}) continue;
    };
    panAllTheWay({-20, 0});
    EXPECT_GT(boundsOf(view, "kuai-flat-1600").xMax, seen.xMin) << "past the end";
    panAllTheWay({20, 0});
    EXPECT_LT(boundsOf(view, "kuai-flat-1600").xMin, seen.xMax) << "past the start";
    panAllTheWay({0, -20});
    EXPECT_GT(boundsOf(view, "prop-depths").yMin, seen.yMin) << "down into the plain earth";
}

TEST_F(LevelTest, EveryShippedLevelCanBeShown) {
    // With an empty list the loop would check nothing and still pass.
    ASSERT_FALSE(app.config.game.levelSetting.empty());
    for (const std::string& name : app.config.game.levelSetting) {
        stage.add<LevelView>(app, *loadWithFile(engine.files, FilePath(levelFolder) / (name + ".xml"))).removeSelf();
    }
}

class ShippedLevel : public AppTest, public testing::WithParamInterface<PixelSize> {
protected:
    // The window size must be set before the engine starts, so it goes in through the base class.
    // GetParam() is static and can be called before the rest of the fixture exists.
    ShippedLevel() : AppTest({}, [](Engine::Options& options) { options.window.size = GetParam(); }) {}
};

/// The intro's overview shows each level at 0.6 of the size at which its road, from its first stretch to its last,
/// fits the screen. On every shipped level, and every shape of screen, the road's length is what decides.
TEST_P(ShippedLevel, TheOverviewFitsItsRoadToTheScreen) {
    const Screen& screen = app.screen;
    for (const std::string& name : app.config.game.levelSetting) {
        SCOPED_TRACE("level " + name);
        LevelView& view =
            stage.add<LevelView>(app, *loadWithFile(engine.files, FilePath(levelFolder) / (name + ".xml")));
        const BuildLevel& level = view.level();
        const Bounds road = boundsWhere(view, isRoadBlock);
        const double apart = marksApart(level);

        view.zoomInBuilding();
        view.showOverview();
        // Only the width is used: a view 2100 wide and a road of 10000 give 0.6 * 2000 / 10000 =
        // 0.12 of the distance measured before. Were the height the tighter fit on some screen,
        // this would fail.
        const double expected = 0.6 * (screen.RW - 100) / road.width() * apart;
        EXPECT_NEAR(marksApart(level), expected, 0.002 * expected);
        // The next level has to start on a stage without this one.
        view.removeSelf();
    }
}

// The generated name becomes part of the test's name, where only letters, digits and underscores
// may stand, hence the "x" between the numbers.
INSTANTIATE_TEST_SUITE_P(Screens, ShippedLevel,
                         testing::Values(PixelSize{768, 1024}, PixelSize{540, 1170}, PixelSize{1280, 800}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

TEST_F(LevelTest, RoadsLieUnderPropsAndPropsUnderTheTopLayer) {
    PropLayer& layer = stage.add<PropLayer>();
    for (const char* name : {"props-2", "props-1", "kuai-1", "props-6", "props-4", "kuai-2"}) {
        // Stacked in mixed order on purpose. Within a group the order of arrival stays, so
        // "props-1" comes before "props-4"; "props-2" ends up above both although it was stacked
        // first.
        layer.stack(stage.add<TouchWrapper>(app, name).item(), {1, 1});
    }
    std::vector<std::string> order;
    for (const LevelItem* item : layer.items()) order.push_back(item->name());
    EXPECT_THAT(order, ElementsAre("kuai-1", "kuai-2", "props-1", "props-4", "props-2", "props-6"));
}

TEST_F(LevelTest, ARampIsTouchedOnItsOutlineOnly) {
    const auto& ramp = stage.add<TouchWrapper>(app, "kuai-2");
    EXPECT_TRUE(ramp.isTouchedAt({800, -100}));
    // Up is negative here. Only 30 along, the slope has hardly begun, so a point 290 up is clear
    // of it.
    EXPECT_FALSE(ramp.isTouchedAt({30, -290}));
}

TEST_F(LevelTest, AMirroredRampIsSolidWhereItIsDrawn) {
    LevelView& view = show({{"kuai-2", {0, 0}, "true", "true"}, {"props-8", {2000, 0}}, {"props-9", {3000, 0}}});
    auto& placed = view.buildGroup().add<TouchWrapper>(app, "kuai-2");
    // Far from the first ramp, so that each ray can meet only its own.
    placed.setPosition({-9000, 0});
    placed.setXScale(-1);

    for (LevelItem* ramp : {view.level().getAllMembers().front(), &placed.item()}) {
        // The ray needs a physics body to hit, so the ramp enters the run first.
        ramp->enterRun();
        const Bounds box = ramp->sprite().contentBounds();
        const double x = box.xMin + box.width() / 4;
        const auto hits = engine.physics.rayCast({x, box.yMin - 100}, {x, box.yMax});
        ASSERT_FALSE(hits.empty());
        // On a ramp 1200 wide the ray comes down 300 from the left edge and must hit 100 below the
        // top. A body left unmirrored would be hit about 300 below it.
        EXPECT_NEAR(hits.front().point.y, box.yMin + (x - box.xMin) / 3, 5) << "it falls one in three from its top";
    }
}

TEST_F(LevelTest, ZoomingInLetsThePanReachAFarProp) {
    LevelView& view = show(flatRoad(0));
    auto& prop = view.buildGroup().add<TouchWrapper>(app, "props-1");
    prop.setPosition({20'000, app.screen.CY});
    const auto panRightToTheEnd = [&] {
        while (view.pan({-20, 0}).x != 0) continue;
        return prop.localToContent().x;
    };

    view.zoomOutBuilding();
    // Zoomed out, the pan stops before the prop comes into view; zoomed in, the same steps have to
    // reach it.
    EXPECT_GT(panRightToTheEnd(), app.screen.R);
    view.zoomInBuilding();
    EXPECT_LT(panRightToTheEnd(), app.screen.R);
}

TEST_F(LevelTest, ALockedCameraStandsStillAndGlidesBackWhenFreed) {
    LevelView& view = show(flatRoad(0));
    Group& car = view.ground().add<Group>();
    view.followCar(car);
    // Lets the camera settle first, so that the anchor is where it holds the car at rest.
    wait(2s);
    const Vec2 anchor = car.localToContent();

    view.camera().lockX(true);
    car.translate({1000, 1000});
    step();
    // Locking x leaves y free: within one step the camera has made up the 1000 downwards, while
    // the 1000 to the right stays as a gap.
    EXPECT_THAT(car.localToContent() - anchor, IsAt(1000, 0));

    view.camera().lockX(false);
    step(2);
    // The gap closes gradually: the first step takes 1 percent off the 1000 and leaves 990, the
    // second 1.05 percent of that and leaves about 979.6. A camera that jumped back would be at 0
    // already.
    EXPECT_THAT(car.localToContent() - anchor, IsAt(1000 * 0.99 * (1 - 0.0105), 0));
    wait(2s);
    EXPECT_THAT(car.localToContent() - anchor, IsAt(0, 0));
}

}  // namespace
}  // namespace tw::test
