/*
 * Plays the building stage by touch: props are pulled from the toolbar, dropped, picked up,
 * mirrored and deleted while the view pans, and the results are read back from screen positions,
 * the props' own positions and captured pixels. BuildingTest opens a flat road with the named
 * items in its toolbar; place() drops one and leaves it selected, so a push on a tool kit icon
 * right after it acts on that prop. Positions on the screen change with the view, whereas a prop's
 * own position changes only with the prop.
 */
#include "driving/build/level_view.h"
#include "driving/build_scene_test.h"
#include "driving/level/build_rules.h"
#include "driving/level/level_sprites.h"
#include "driving/toolbar/icon_row.h"
#include "driving/toolbar/place_hints.h"
#include "driving/toolbar/placed_prop.h"
#include "driving/toolbar/tool_kit.h"

namespace tw::test {
namespace {

using driving::PlacedProp;

constexpr char ramp[] = "kuai-2";
constexpr char spring[] = "props-2";
constexpr char cone[] = "props-1";
constexpr char mirror[] = "ui-icon-13";
constexpr char trash[] = "ui-icon-14";
constexpr char flipUpsideDown[] = "ui-icon-15";
// This path holds "props-2" too, so a search for the spring also finds its hints. at() takes the
// frontmost match, which has to be the toolbar icon for place() to work.
constexpr char springHint[] = "prop-shadow-of-props-2";
constexpr Vec2 sky{1000, 900};

class BuildingTest : public BuildSceneTest {
protected:
    // The third field, "false", is what puts an item in the toolbar instead of the level.
    void openWith(const std::vector<std::string>& names) {
        std::vector<ItemText> movables;
        for (const std::string& name : names) movables.push_back({name, {}, "false"});
        open(flatRoad(3, movables));
    }

    // Found in drawing order, so front() is the rearmost prop and back() the frontmost, which need
    // not be the order in which they were placed.
    std::vector<PlacedProp*> props() {
        std::vector<PlacedProp*> found;
        allChildren(stage, [&](DisplayObject& object) {
            if (auto* prop = dynamic_cast<PlacedProp*>(&object)) found.push_back(prop);
        });
        return found;
    }

    /// Pulls it straight up first, so that no edge of the screen scrolls the level.
    void place(const char* icon, Vec2 where) {
        // Read before the press, since the icon leaves the row once its prop is pulled out.
        const Vec2 from = at(icon);
        press(from);
        for (const Vec2 point : {from - Vec2{0, 100}, from - Vec2{0, 110}, where}) move(point);
        lift(where);
    }
    // A dropped prop stays selected, and a selected one is picked up by the next touch without a
    // long press. Tests that need an ordinary prop tap this empty spot first.
    void deselect() { tap({1000, 2100}); }
};

TEST_F(BuildingTest, APropStaysWhereItIsDroppedAndARoadBlockSnaps) {
    openWith({ramp, spring});
    place(spring, sky);
    EXPECT_THAT(at(spring), IsNear(sky.x, sky.y, 1e-3));
    EXPECT_EQ(images(spring).size(), 1) << "its icon has gone";

    place(ramp, {1013, 1207});
    // The ramp comes first although it was placed second, because road blocks are stacked beneath
    // props.
    const Vec2 corner = props().front()->position();
    // The corner goes to the grid, not the middle, so the ramp may shift by up to half a cell of
    // 50 on each axis. The spring above has no such leeway.
    EXPECT_THAT(at(ramp), IsNear(1013, 1207, 22));
    // Snapping a corner that is already on the grid changes nothing, which is how this tells that
    // it is there.
    EXPECT_THAT(driving::snapped(corner), IsAt(corner.x, corner.y));

    const Vec2 middle = at(ramp);
    push(mirror);
    EXPECT_EQ(props().front()->xScale(), -1);
    // A prop hangs on its corner, so a bare change of sign would swing it over to the other side;
    // its position has to move along to keep the middle in place.
    EXPECT_THAT(at(ramp), IsNear(middle.x, middle.y, 1e-3));
}

TEST_F(BuildingTest, APropThatNeverLeftTheToolbarVanishes) {
    openWith({ramp});
    const Vec2 icon = at(ramp);
    // The path runs mostly sideways and ends only 20 higher, still within the toolbar.
    drag(icon, icon + Vec2{200, -20});
    EXPECT_TRUE(props().empty());
    EXPECT_EQ(at(ramp), icon);
}

TEST_F(BuildingTest, AnIconShowsItsItemAtTheRowsScaleAndATallRoadBlockSmaller) {
    const struct {
        const char* name;
        Vec2 scale;
        // It multiplies the row's 0.38: the spring is drawn at 1.5 * 0.38 = 0.57 of its natural
        // size, "kuai-18" at 0.323, and the stretched cone at 0.57 of its width and 0.19 of its
        // height.
        double factor;  // besides the row's
    } icons[]{{cone, {1, 1}, 1}, {spring, {1, 1}, 1.5}, {"kuai-18", {1, 1}, 0.85}, {cone, {1.5, 0.5}, 1}};
    std::vector<ItemText> movables;
    for (const auto& icon : icons) movables.push_back({.name = icon.name, .fixed = "false", .scale = icon.scale});
    open(flatRoad(3, movables));

    std::vector<driving::PropIcon*> shown;
    allChildren(stage, [&](DisplayObject& object) {
        if (auto* icon = dynamic_cast<driving::PropIcon*>(&object)) shown.push_back(icon);
    });
    ASSERT_EQ(shown.size(), std::size(icons));
    for (const auto& [name, scale, factor] : icons) {
        SCOPED_TRACE(fmt::format("{} at {}", name, scale.x));
        // The cone is listed twice, so the name alone would not tell its two icons apart; the
        // scale does.
        const auto icon = std::ranges::find_if(shown, [&](const driving::PropIcon* each) {
            return each->record.name == name && each->record.scale == scale;
        });
        ASSERT_NE(icon, shown.end());
        // The natural size comes from a sprite made just for measuring, which is removed at once
        // so that it does not stay on the stage.
        Group& scratch = stage.add<Group>();
        const Size natural = driving::createSprFromZonecraft(app, scratch, name).size();
        scratch.removeSelf();
        const Bounds picture = (*icon)->childrenOf<zonecraft::ZCSprite>().at(0)->contentBounds();
        EXPECT_NEAR(picture.width(), natural.width * scale.x * factor * 0.38, 1e-6);
        EXPECT_NEAR(picture.height(), natural.height * scale.y * factor * 0.38, 1e-6);
        // An icon's own box has a least size, larger than a small picture needs. It is checked
        // only for items that are neither stretched nor reduced.
        if (factor >= 1 && scale == Vec2{1, 1}) {
            EXPECT_GE((*icon)->contentWidth(), 150 - 1e-6);
            EXPECT_GE((*icon)->contentHeight(), 320 - 1e-6);
        }
    }
}

TEST_F(BuildingTest, TheRowClosesUpAndAQuickDeleteOpensItAgain) {
    openWith({ramp, spring, cone});
    const Vec2 last = at(cone);
    place(ramp, sky);
    // There is no wait after the drop, so the delete comes while the row is still closing up and
    // has to turn that movement round.
    tap(at(trash));
    wait(1s);
    EXPECT_TRUE(props().empty());
    EXPECT_THAT(at(cone), IsNear(last.x, last.y, 1e-3));

    // Measured while the icon is still in the row. Once the ramp is gone, the icons after it move
    // left by its width and the gap of 50.
    const double rampWidth = boxOf(ramp).width();
    place(ramp, sky);
    wait(1s);
    EXPECT_THAT(at(cone), IsNear(last.x - rampWidth - 50, last.y, 1e-3));
}

TEST_F(BuildingTest, ALongRowScrollsUntilEnoughHasBeenPlaced) {
    openWith({"kuai-1", "kuai-1", "kuai-3", ramp});
    ASSERT_GT(boxOf(ramp).xMax, app.screen.R);
    // A sideways drag that starts on an icon scrolls the row and pulls nothing out.
    drag(at("kuai-3"), at("kuai-3") - Vec2{1000, 0});
    wait(2s);
    EXPECT_TRUE(props().empty());
    EXPECT_LT(boxOf(ramp).xMax, app.screen.R);

    place("kuai-3", sky);
    wait(1s);
    // With one block fewer the row fits again, so it gives up its scrolled position and starts 10
    // from the left edge.
    EXPECT_NEAR(images("kuai-1").front()->contentBounds().xMin, app.screen.L + 10, 1e-3);
}

TEST_F(BuildingTest, ASwipeOverAPropPansAndALongPressPicksItUp) {
    openWith({spring});
    place(spring, sky);
    deselect();
    ASSERT_FALSE(shows(trash));
    const Vec2 placed = props().front()->position();

    // At 150 ms the finger moves on before the press counts as long, so the view pans; the 250 ms
    // further down are enough to pick the prop up.
    drag(sky, sky - Vec2{300, 0}, 150ms);
    EXPECT_EQ(props().front()->position(), placed);
    EXPECT_LT(at(spring).x, sky.x - 200);

    const Vec2 from = at(spring);
    press(from);
    wait(250ms);
    for (const double x : {1, 61}) move(from + Vec2{x, 0});
    lift(from + Vec2{60, 0});
    // A drag of 60 on the screen comes out as 100 in the level, because the level is shown at 0.6
    // here.
    EXPECT_THAT(props().front()->position() - placed, IsNear(100, 0, 1e-3));
    EXPECT_TRUE(shows(trash));
}

TEST_F(BuildingTest, TwoFingersPanByTheirMiddleButNotWhileAPropIsHeld) {
    openWith({spring});
    const Vec2 mark = at("props-8");
    press({500, 500}, 2);
    press({700, 500}, 3);
    move({500, 400}, 2);
    // Finger 2 goes up by 100 and finger 3 rests, so their middle moves from (600, 500) to (600,
    // 450): the view follows by 50.
    EXPECT_THAT(at("props-8") - mark, IsNear(0, -50, 1e-3));
    lift({700, 500}, 3);

    place(spring, sky);
    // Finger 2 is still down from before. With the prop held there are two fingers again, yet the
    // move below must add nothing to the 50.
    press(sky);
    move({100, 400}, 2);
    EXPECT_THAT(at("props-8") - mark, IsNear(0, -50, 1e-3));
}

TEST_F(BuildingTest, APropHeldAgainstTheEdgeScrollsTheLevel) {
    openWith({spring});
    place(spring, sky);
    const double mark = at("props-8").x;
    press(sky);
    // The first small move starts the drag, the second takes the prop to the edge. The finger then
    // rests, so the scrolling in the next second comes from the edge alone.
    for (const double x : {sky.x + 1, app.screen.R}) move({x, sky.y});
    wait(1s);
    EXPECT_LT(at("props-8").x, mark - 500);
    // The prop must stay under the finger while the level slides away beneath it.
    EXPECT_LT(boxOf(spring).xMax, app.screen.R + 10);
}

TEST_F(BuildingTest, ARunLeavesThePropsAndTheViewAsTheChildHadThem) {
    openWith({cone, spring});
    // Pans the view away from where it opened, so that coming back to a default view after the run
    // would show up.
    drag({1500, 500}, {1200, 500});
    place(cone, sky);
    place(spring, sky + Vec2{400, 0});
    const Bounds springBox = boxOf(spring);

    push(go);
    EXPECT_FALSE(shows(trash));
    EXPECT_GT(at(cone).y, at(carBody).y - 300) << "it has fallen to the road";
    push(backToBuilding);
    // This compares screen positions, so it holds only if both the prop and the view are back
    // where they were.
    EXPECT_THAT(at(cone), IsNear(sky.x, sky.y, 1e-3));
    EXPECT_NEAR(boxOf(spring).width(), springBox.width(), 1e-3);

    pauseGame();
    push("ui4-replay");
    EXPECT_TRUE(props().empty());
}

TEST_F(BuildingTest, TheLevelIsDimmedAndTheSkyVeiledOnlyWhileBuilding) {
    openWith({spring});
    std::vector<driving::LevelView*> views;
    allChildren(stage, [&](DisplayObject& object) {
        if (auto* view = dynamic_cast<driving::LevelView*>(&object)) views.push_back(view);
    });
    ASSERT_EQ(views.size(), 1);
    const driving::LevelView& view = *views[0];
    const auto tints = [&] {
        std::vector<Color> found;
        for (const driving::LevelItem* member : view.level().getAllMembers())
            found.push_back(member->sprite().fillColor());
        return found;
    };
    // Each() is satisfied by an empty list, so without this the colour checks could pass with
    // nothing to look at.
    ASSERT_FALSE(tints().empty());
    EXPECT_EQ(view.greyMask().fillColor(), (Color{0.2, 0.2, 0.2, 0.4}));

    // Each round checks one mode and then pushes the button that leads to the next, so building is
    // checked both before and after a run.
    for (const bool building : {true, false, true}) {
        SCOPED_TRACE(building ? "building" : "running");
        EXPECT_THAT(tints(), testing::Each(building ? Color{0.5, 0.5, 0.5, 1} : Color{1, 1, 1, 1}));
        EXPECT_EQ(view.greyMask().isVisible(), building);
        push(building ? go : backToBuilding);
    }
}

TEST_F(BuildingTest, GoDeletesThePropInHand) {
    openWith({spring});
    place(spring, sky);
    // Finger 2 holds the prop so that the other finger can push go. Its later lift finds no prop
    // left to drop.
    press(sky, 2);
    push(go);
    lift(sky, 2);
    EXPECT_TRUE(props().empty());
    push(backToBuilding);
    EXPECT_GT(at(spring).y, 2300) << "its icon is back";
}

/// Where the tip of the tool kit's pointer is on the screen: the middle of the lowest row that it draws.
double pointerTipOf(Graphics& graphics, const DisplayObject& kit) {
    const Bounds area = kit.contentBounds();
    const Bitmap drawn = graphics.capture(kit, {.area = area}).value();
    // Goes up from the bottom to the first row with a solid pixel and averages the pixel middles
    // there. Columns 10 to 13 give 12; if the picture is 100 pixels wide and the area 200, the tip
    // is 24 right of the area's left edge.
    for (int y = drawn.height() - 1; y >= 0; --y) {
        double sum = 0;
        int count = 0;
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.at(x, y).a < 128) continue;
            sum += x + 0.5;
            ++count;
        }
        if (count > 0) return area.xMin + sum / count * area.width() / drawn.width();
    }
    // Nothing solid was drawn. NaN is near no number, so the caller's comparison fails.
    return std::nan("");
}

/// How many pixels of the tool kit's lower edge, away from where its pointer slides, stand out from those of its
/// picture drawn alone in the same place. The soft lowest row of the edge's outline shows only where the edge falls in
/// a pixel, so the area drawn is moved by parts of one.
int pixelsOffThePictureAlongTheLowerEdge(App& app, Graphics& graphics, const DisplayObject& kit) {
    // Leaves about 18 percent of the width at each side to compare, since 0.5 - 200 / 620 is
    // 0.177.
    constexpr double pointerColumns = 200.0 / 620;  ///< on each side of the middle: the pointer and how far it slides
    constexpr double belowButtons = 200.0 / 280;
    constexpr int tolerance = 8;  ///< the bubble's triangles may shade a pixel a level or two apart
    // A sibling of the kit at the same position goes through the same scaling, so both captures
    // line up pixel for pixel.
    RegistryImage& picture = app.images.newImageRect(*kit.parent(), image("/scene/build/ui-kuang3.png"));
    picture.setPosition(kit.position());
    const Bounds bubble = picture.contentBounds();
    // The height of one captured pixel in screen units, needed to move the area by a quarter, a
    // half and three quarters of it.
    const double pixel = bubble.height() / graphics.capture(picture, {.area = bubble}).value().height();
    int off = 0;
    for (const double part : {0.0, 0.25, 0.5, 0.75}) {
        const Bounds area = bubble.moved({0, part * pixel});
        const Bitmap drawn = graphics.capture(kit, {.area = area}).value();
        const Bitmap alone = graphics.capture(picture, {.area = area}).value();
        for (int y = static_cast<int>(belowButtons * drawn.height()); y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (std::abs((x + 0.5) / drawn.width() - 0.5) < pointerColumns) continue;
                const Pixel a = drawn.at(x, y);
                const Pixel b = alone.at(x, y);
                if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) >
                    tolerance) {
                    ++off;
                }
            }
        }
    }
    // Otherwise the extra picture would stay on the stage and cover or double the kit in later
    // checks.
    picture.removeSelf();
    return off;
}

TEST_F(BuildingTest, TheToolKitStaysWhollyOnTheScreenAndPointsAtItsProp) {
    openWith({spring, spring, spring});
    const Screen& screen = app.screen;
    const auto placed = [&](Vec2 where) {
        place(spring, where);
        wait(500ms);
        return props().back()->tiedBlock().contentBounds().center();
    };
    const auto kit = [&]() -> const DisplayObject& {
        const driving::ToolKit* found = nullptr;
        allChildren(stage, [&](DisplayObject& object) {
            if (auto* each = dynamic_cast<driving::ToolKit*>(&object)) found = each;
        });
        return *found;
    };
    const auto pointerTip = [&] { return pointerTipOf(engine.graphics, kit()); };
    const auto offAlongTheEdge = [&] { return pixelsOffThePictureAlongTheLowerEdge(app, engine.graphics, kit()); };
    for (const double x : {screen.L + 200, screen.R - 200}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(placed({x, 900}).x, x, 1) << "the level did not scroll";
        // The two outer buttons stand for the whole kit: at the left edge this one would be cut
        // off first, at the right edge the trash.
        EXPECT_GE(boxOf(flipUpsideDown).xMin, screen.L);
        EXPECT_LE(boxOf(trash).xMax, screen.R);
        EXPECT_NEAR(pointerTip(), x, 12) << "its pointer has moved over to the prop";
        EXPECT_EQ(offAlongTheEdge(), 0) << "the rest of its lower edge is as it was, its soft lowest row too";
    }
    const double middle = placed(sky).x;  // before the kit is looked at: it moves to the prop just placed
    EXPECT_NEAR(at(mirror).x, middle, 1e-3) << "where it fits, it is over the middle of its prop";
    EXPECT_NEAR(pointerTip(), middle, 12);
    EXPECT_EQ(offAlongTheEdge(), 0);
}

// The limit is 100 on each axis by itself and includes the 100: (600, 100) still fills the place
// although it is about 141 away in a straight line, while 399 and 301 are 101 off.
TEST(PlaceHints, APlaceIsFilledByItsOwnThingTurnedItsWayAndNearlyWhereItBelongs) {
    const driving::Spot place{"props-2", {500, 200}, {1, 1}};
    for (const auto& [prop, fills] :
         std::initializer_list<std::pair<driving::Spot, bool>>{{{"props-2", {500, 200}, {1, 1}}, true},
                                                               {{"props-2", {600, 100}, {1, 1}}, true},
                                                               {{"props-2", {399, 200}, {1, 1}}, false},
                                                               {{"props-2", {500, 301}, {1, 1}}, false},
                                                               {{"props-3", {500, 200}, {1, 1}}, false},
                                                               {{"props-2", {500, 200}, {-1, 1}}, false},
                                                               {{"props-2", {500, 200}, {1, -1}}, false}}) {
        EXPECT_EQ(driving::fills(prop, place), fills) << prop.name << " at " << prop.middle.x << ", " << prop.middle.y
                                                      << " turned " << prop.mirroring.x << ", " << prop.mirroring.y;
    }
}

TEST_F(BuildingTest, AHintStandsOnlyOverAPlaceStillToFill) {
    std::vector<ItemText> items;
    // The loop variable hides the constant of the same name, hence the full path to it.
    for (int spring = 0; spring < 3; ++spring) items.push_back({.name = ::tw::test::spring, .fixed = "false"});
    for (const double x : {200, 900}) items.push_back({.name = springHint, .position = {x, -300}});
    open(flatRoad(3, items));
    const auto hints = [&] {
        std::vector<Vec2> shown;
        for (const Shape* hint : images(springHint)) shown.push_back(hint->contentBounds().center());
        return shown;
    };
    // Taken while both places are empty. The comparisons below are exact, so they also need the
    // view to stay put through every drop.
    const std::vector<Vec2> places = hints();
    ASSERT_EQ(places.size(), 2);

    place(spring, places[0] + Vec2{30, 20});
    EXPECT_THAT(hints(), testing::ElementsAre(places[1])) << "a drop a little off fills the place";
    place(spring, places[0] - Vec2{200, 0});
    EXPECT_THAT(hints(), testing::ElementsAre(places[1])) << "a second one beside the first leaves it filled";
    place(spring, places[1]);
    EXPECT_THAT(hints(), testing::IsEmpty());

    push(mirror);
    EXPECT_THAT(hints(), testing::ElementsAre(places[1])) << "it faces the other way";
    push(trash);
    // Selects the first spring again, as the trash acts on the selected prop.
    tap(places[0] + Vec2{30, 20});
    push(trash);
    EXPECT_THAT(hints(), testing::ElementsAre(places[0], places[1])) << "the one beside it is too far off";
}

}  // namespace
}  // namespace tw::test
