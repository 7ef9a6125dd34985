/*
 * Plays the free-building editor with scripted touches and compares the board with the files it
 * saves. The fixture starts a new car, or stores a document written by the test and reopens it
 * through the editor. Two helpers judge a saved car: one replays its build record and expects the
 * saved document, the other samples the opacity of its pictures. The tests go from saving, failing
 * saves and older grids to dragging, the toolbar on several screens and very large cars.
 */
#include "app/editor_play.h"
#include "driver/sight.h"
#include "support/crowded_car.h"
#include "support/scratch_files.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FreePlay : public EditorPlay {
protected:
    /// With red bricks in the toolbar.
    testing::AssertionResult openNew() {
        return play("open draw courseName=free\nwait 500\ntap @ka-icon-1\nwait 2500\ntap @color-red");
    }

    testing::AssertionResult reopen(const std::string& id) {
        return play(fmt::format("open draw courseName=free dataPath=data/{}/data.json\nwait 2500", id));
    }

    void store(const std::string& id, std::string_view document) {
        const car::CarFolder folder = car::CarFolder::saved(id);
        ASSERT_TRUE(engine().files.makeFolder(folder.path));
        ASSERT_TRUE(engine().files.write(folder.document(), document));
        // The document is written first, and only then does the list name the car.
        ASSERT_TRUE(car::SavedCars(engine().files).add({id}));
    }

    car::BuildRecord recordOf(const std::string& id) {
        // The result is dereferenced unchecked, so the car must have a readable record.
        return *car::readBuildRecord(engine().files, car::CarFolder::saved(id).record());
    }

    /// Plays a saved car's record through, and compares the outcome with its document.
    void expectRecordBuildsTheCar(const std::string& id) {
        // Steps refer to parts by the order in which they were added, so added keeps deleted parts
        // too and order alone tells what is on the board. After three additions and the deletion
        // of part 1, added still has three entries and order holds 0 and 2.
        std::vector<car::AddStep> added;
        std::vector<int> order;
        for (const car::BuildStep& step : recordOf(id).data) {
            if (const auto* add = std::get_if<car::AddStep>(&step)) {
                // The id is the size before the push, so the first part gets 0.
                order.push_back(static_cast<int>(added.size()));
                added.push_back(*add);
            }
            if (const auto* move = std::get_if<car::MoveStep>(&step)) added.at(move->id).position = move->position;
            if (const auto* scale = std::get_if<car::ScaleStep>(&step)) added.at(scale->id).scale = scale->scale;
            // An order step carries the whole stack and replaces the one built up so far.
            if (const auto* stack = std::get_if<car::OrderStep>(&step)) order = stack->ids;
            if (const auto* removal = std::get_if<car::DeleteStep>(&step)) std::erase(order, removal->id);
        }

        const auto saved = documentOf(id).children;
        ASSERT_EQ(order.size(), saved.size());
        for (size_t i = 0; i < saved.size(); ++i) {
            // Saved children are compared in stacking order, so a wrong order fails even when all
            // the parts are right.
            const car::AddStep& built = added.at(order[i]);
            EXPECT_EQ(built.name, saved[i].name);
            EXPECT_NEAR(built.scale.x, saved[i].scale.x, 1e-4) << built.name;
            EXPECT_NEAR(built.position.x, saved[i].position.x, 0.01) << built.name;
            EXPECT_NEAR(built.position.y, saved[i].position.y, 0.01) << built.name;
        }
    }

    /// The most opaque pixel near a point of the board, in a picture of the car that covered `box` there.
    int opacityAround(const std::string& id, std::string_view picture, const Bounds& box, Vec2 point) {
        const auto bitmap = engine().graphics.loadBitmap(car::CarFolder::saved(id).path / picture);
        // Minus one tells an unreadable picture from a transparent spot, which gives 0.
        if (!bitmap) return -1;
        constexpr double border = 20;
        // The picture shows the box with a border of 20 units on each side. For a box 360 wide and
        // a bitmap of 800 pixels that is 800 / 400 = 2 pixels per unit, and the left edge of the
        // box falls on pixel 40.
        const double pixelsPerUnit = bitmap->width() / (box.width() + 2 * border);
        const Vec2 at = (point - Vec2{box.xMin - border, box.yMin - border}) * pixelsPerUnit;
        int most = 0;
        // Looks at 5 by 5 pixels to allow for rounding; contains() leaves out those beyond the
        // edge.
        for (int y = static_cast<int>(at.y) - 2; y <= static_cast<int>(at.y) + 2; ++y) {
            for (int x = static_cast<int>(at.x) - 2; x <= static_cast<int>(at.x) + 2; ++x) {
                if (bitmap->contains(x, y)) most = std::max<int>(most, bitmap->at(x, y).a);
            }
        }
        return most;
    }

    std::vector<std::string> namesOnBoard() {
        std::vector<std::string> names;
        for (const car::PartView* part : parts()) names.push_back(part->name);
        return names;
    }
};

TEST_F(FreePlay, ACarIsBuiltSavedChangedAndSavedAgain) {
    ASSERT_TRUE(playFile("editor_free_car.play"));
    const auto built = namesOnBoard();
    ASSERT_THAT(
        built, ElementsAre("blocks-block-red-4", "blocks-block-blue-11", "blocks-window-blue-5", "blocks-block-green-9",
                           "equips-tire-2-3", "equips-tire-3-3", "pasters-letter-nil-b", "pasters-new-pasters-82"));
    EXPECT_NEAR(parts()[4]->xScale(), 0.425 - 0.0375, 1e-9);
    EXPECT_GT(parts()[5]->xScale(), 0.5);
    // The two wheels differ in scale, 0.3875 against more than 0.5, yet both must stand on the
    // same ground line.
    EXPECT_NEAR(parts()[4]->contentBounds().yMax, parts()[5]->contentBounds().yMax, 0.01);
    EXPECT_LT(parts()[6]->xScale(), 0.4);
    // The body picture leaves out the wheels, and keeps the propeller's room without the propeller.
    Bounds whole = parts()[0]->contentBounds();
    Bounds body = whole;
    for (const car::PartView* part : parts()) {
        whole = whole.united(part->contentBounds());
        // The propeller is no wheel, so its box counts towards the body, as the picture must keep
        // its room.
        if (part->blockType != car::BlockType::Wheel) body = body.united(part->contentBounds());
    }
    // The wheels have to reach well below the body, or the comparison of picture heights further
    // down could not tell the two boxes apart.
    ASSERT_LT(body.height(), whole.height() - 100);
    const Vec2 propeller = parts()[7]->contentBounds().center();

    ASSERT_TRUE(play(pressGo));
    EXPECT_EQ(engine().scenes.currentName(), sceneNames::levelSelect);
    // Only the way back restores the music that the editor turned down.
    EXPECT_DOUBLE_EQ(engine().audio.volume(SoundList::commonMusicChannel), 0.3);
    const std::string first = savedCars().at(0);
    EXPECT_THAT(filesOf(first), ElementsAre("body.png", "data.json", "record.json", "thumb.png"));
    expectRecordBuildsTheCar(first);
    const auto pictures = documentOf(first).imageWH;
    // Comparing ratios cancels the scale at which the pictures were taken.
    EXPECT_NEAR(pictures.body->height / pictures.thumb->height, body.height() / whole.height(), 0.02);
    EXPECT_GT(opacityAround(first, "thumb.png", whole, propeller), 0);
    // The same point is opaque in the thumbnail and must be empty in the body picture.
    EXPECT_EQ(opacityAround(first, "body.png", body, propeller), 0);

    ASSERT_TRUE(reopen(first));
    EXPECT_EQ(namesOnBoard(), built);
    ASSERT_TRUE(
        play("drag 1020,1330 1020,2600\nwait 400\n"  // the window goes
             "drag 700,1620 600,1620\nwait 400\n"    // a wheel moves, and comes to the front
             "tap @next.png\nwait 1200"));
    ASSERT_TRUE(play(pressGo));
    // The changed car takes the place of the first in the list instead of joining it.
    ASSERT_EQ(savedCars().size(), 1);
    const std::string second = savedCars()[0];
    EXPECT_EQ(documentOf(second).children.size(), built.size() - 1);
    expectRecordBuildsTheCar(second);
    // The first car has left the list, but its folder can still be read until the restart below.
    const auto before = recordOf(first).data;
    auto continued = recordOf(second).data;
    // Cut to the length of the earlier record, the new one must equal it: saving again appends
    // steps and leaves the old ones alone.
    continued.resize(before.size());
    EXPECT_EQ(continued, before);

    restart();
    ASSERT_TRUE(play("until scene app.ui.scene_home"));
    // After the restart only the folder of the second car is left.
    EXPECT_THAT(*engine().files.list(document("data")), ElementsAre(second));
}

TEST_F(FreePlay, ASaveThatFailsAtAnyWriteLosesNeitherCar) {
    ASSERT_TRUE(playFile("editor_free_car.play"));
    ASSERT_TRUE(play(pressGo));
    const std::string old = savedCars().at(0);
    const car::CarDocument oldCar = documentOf(old);
    ASSERT_TRUE(reopen(old));
    ASSERT_TRUE(play("drag 1020,1330 1020,2600\nwait 400\ntap @next.png\nwait 1200"));
    const auto onBoard = namesOnBoard();

    size_t failures = 0;
    for (;; ++failures) {
        // Round n makes the nth change to the files fail, so each round gets one change further
        // than the last. The loop ends when the save goes through and the editor is left.
        failChange(engine().files, failures + 1);
        ASSERT_TRUE(play(pressGo));
        if (engine().scenes.currentName() != sceneNames::draw) break;

        // Alerts add up over the rounds, one for each failed save.
        EXPECT_EQ(engine().desktop.alerts().size(), failures + 1);
        EXPECT_EQ(namesOnBoard(), onBoard);
        EXPECT_THAT(savedCars(), ElementsAre(old));
        EXPECT_THAT(*engine().files.list(document("data")), ElementsAre(old));
        ASSERT_EQ(documentOf(old), oldCar);
        // The button has to be back before the next round can press it.
        ASSERT_TRUE(play("until image ui3-sure-1"));
    }
    // One folder, four files and one list make six changes, and each must have had its turn to
    // fail.
    EXPECT_GE(failures, 6) << "the folder, its four files and the list";
    ASSERT_EQ(savedCars().size(), 1);
    EXPECT_EQ(documentOf(savedCars()[0]).children.size(), onBoard.size());
}

TEST_F(FreePlay, ACarThatCannotBeReadIsNotReplacedByTheNextOne) {
    // A lone brace is not a complete document, so the reading fails. The script then builds a car
    // with one brick and two wheels, the least that brings up the button to go on.
    store("damaged", "{");
    ASSERT_TRUE(reopen("damaged"));
    ASSERT_TRUE(
        play("tap @ka-icon-1\nwait 2500\ntap @color-red\ndrag @block-red-4 900,1500\nwait 400\n"
             "tap @ka-icon-2\nwait 600\ndrag @tire-2-3 700,1600\nwait 400\ndrag @tire-2-3 1100,1600\nwait 400\n"
             "tap @next.png\nwait 1200"));
    ASSERT_TRUE(play(pressGo));
    // The unreadable car keeps its place, and the new one follows under an id that the test cannot
    // know.
    EXPECT_THAT(savedCars(), ElementsAre("damaged", testing::_));
}

TEST_F(FreePlay, ACarOfEveryGridVersionOpensOnThisGrid) {
    options.game.size = {512, 683};  // the canvas's own shape, so that the board begins at (0, 0)
    const auto part = [](std::string_view name, Vec2 position, std::string_view cell = "") {
        // The cell goes in as raw JSON, because the first two versions below write a string such
        // as "10,3" and the last two a number. Wheels have none.
        return fmt::format(R"({{"name": "{}", "position": [{}, {}], "scale": [0.5, 0.5]{}{}}})", name, position.x,
                           position.y, cell.empty() ? "" : R"(, "gridId": )", cell);
    };
    struct Version {
        std::string head;
        std::vector<std::string> parts;
        std::vector<std::pair<std::string, Vec2>> expected;
        double wheelScale = 0.5;
        bool isWheelByBrickCentre = false;  ///< the oldest place their wheels from the first brick's centre
    };
    // In the first version all parts move up by 6, as from 570 to 564. In the second the wheel's
    // distance from the brick grows by 1.26: (100, 50) becomes (126, 63), and from the brick at
    // (504, 376) that gives (630, 439). The third does the same with 1.008, giving (1108.8,
    // 426.4). In the last one the white brick is dropped, two parts change their names, and the
    // wheel is expected at (100.8, 50.4) from the brick's centre.
    const std::vector<Version> versions{
        {R"("gridScale": 3.125, "_mark": {"girdVersion": "3.6", "gridOrigin": [0, 100]})",
         {part("blocks-block-white-9", {126, 570}, R"("10,3")"), part("blocks-block-white-9", {378, 664}, R"("12,7")"),
          part("equips-tire-1-3", {300, 600})},
         {{"blocks-block-white-9", {126, 564}}, {"blocks-block-white-9", {378, 658}}, {"equips-tire-1-3", {300, 594}}}},
        {R"("gridScale": 9, "_mark": {"girdVersion": "3.0"})",
         {part("blocks-block-white-9", {500, 380}, R"("10,11")"), part("equips-tire-1-3", {600, 430})},
         {{"blocks-block-white-9", {504, 376}}, {"equips-tire-1-3", {630, 439}}},
         0.5 * 1.26},
        {R"("gridScale": 3.125, "_mark": "Tag:fixed-gap")",
         {part("blocks-block-white-9", {1000, 376}, "500"), part("equips-tire-1-3", {1100, 426})},
         {{"blocks-block-white-9", {1008, 376}}, {"equips-tire-1-3", {1108.8, 426.4}}},
         0.5 * 1.008},
        {R"("gridScale": 3.125)",
         {part("blocks-block-white-26", {}, "500"), part("blocks-block-red-7", {1000, 330}, "500"),
          part("equips-tire-5-2", {1100, 380})},
         {{"blocks-block-red-10", {1008, 376}}, {"equips-tire-5-3", {100.8, 50.4}}},
         0.5 * 1.008,
         true},
    };
    for (size_t i = 0; i < versions.size(); ++i) {
        const Version& version = versions[i];
        SCOPED_TRACE(version.head);
        const std::string id = fmt::format("version-{}", i);
        store(id, fmt::format(R"({{{}, "children": [{}]}})", version.head, fmt::join(version.parts, ",")));
        ASSERT_TRUE(reopen(id));
        ASSERT_EQ(parts().size(), version.expected.size());
        for (size_t at = 0; at < parts().size(); ++at) {
            const auto& [name, place] = version.expected[at];
            // The wheel is the last part in each version, and only the oldest version measures it
            // from the brick.
            const bool isByCentre = version.isWheelByBrickCentre && at + 1 == parts().size();
            const Vec2 from = isByCentre ? parts()[0]->contentBounds().center() : Vec2{};
            EXPECT_EQ(parts()[at]->name, name);
            EXPECT_THAT(parts()[at]->position() - from, test::IsAt(place.x, place.y)) << name;
        }
        EXPECT_NEAR(parts().back()->xScale(), version.wheelScale, 1e-9);
    }
}

TEST_F(FreePlay, ABrickOnAnotherGoesBackToARecentFreeCellOrVanishes) {
    ASSERT_TRUE(openNew());
    ASSERT_TRUE(play("drag @block-red-4 1000,1000\nwait 400\ndrag @block-red-4 1000,1100\nwait 400"));
    ASSERT_EQ(parts().size(), 2);
    const car::PartView& lower = *parts()[0];
    const Vec2 rest = lower.position();

    // The brick picked up at y 1100 is let go over the one at 1000. Number, position and alpha
    // must then be as they were before.
    ASSERT_TRUE(play("drag 1000,1100 1000,1000\nwait 400"));
    ASSERT_EQ(parts().size(), 2);
    EXPECT_EQ(lower.position(), rest);
    EXPECT_EQ(lower.alpha(), 1);

    // This time the brick passes through several cells that the other one blocks, in steps of 63.
    // By the release no recent cell is free to go back to, so it is removed.
    ASSERT_TRUE(
        play("down 1 1000,1100\nmove 1 1000,1099\nmove 1 1000,1000\nmove 1 1063,1000\nmove 1 1126,1000\n"
             "move 1 1189,1000\nup 1"));
    EXPECT_EQ(parts().size(), 1);
}

TEST_F(FreePlay, EndingOneDragLeavesTheOtherInHand) {
    ASSERT_TRUE(openNew());
    ASSERT_TRUE(play("drag @block-red-4 1000,1000\nwait 400\ndrag @block-red-4 1000,1500\nwait 400"));
    const car::PartView& lower = *parts().at(0);
    const Vec2 start = lower.position();

    // Finger 1 lets go while finger 2 still holds the brick further down the screen, which is
    // parts()[0] here. Finger 2 goes from 1500 to 1971, and the brick comes to rest 470 lower, ten
    // steps of 47.
    ASSERT_TRUE(play("down 1 1000,1000\ndown 2 1000,1500\nmove 2 1000,1501\nup 1\nmove 2 1000,1971\nup 2"));
    EXPECT_EQ(lower.position(), (start + Vec2{0, 470}));
}

TEST_F(FreePlay, TheWayOnShowsOnlyWhileTheCarHasABrickAndTwoWheels) {
    ASSERT_TRUE(openNew());
    ASSERT_TRUE(
        play("drag @block-red-4 900,1500\nwait 400\ntap @ka-icon-2\nwait 600\ndrag @tire-2-3 700,1600\nwait 400"));
    EXPECT_FALSE(shows("next.png"));
    ASSERT_TRUE(play("drag @tire-3-3 1100,1600\nwait 400"));
    EXPECT_TRUE(shows("next.png"));

    // A wheel can still be thrown away after going on. Back in the toolbar only one is left, so
    // the button must be gone.
    ASSERT_TRUE(play("tap @next.png\nwait 1200\ndrag 1100,1620 1100,2700\nwait 400\ntap @back1.png\nwait 1200"));
    EXPECT_TRUE(shows("tire-1-3"));
    EXPECT_FALSE(shows("next.png"));
}

TEST_F(FreePlay, AWheelGrownPastTheScreenVanishes) {
    ASSERT_TRUE(openNew());
    // The wheel is dropped only 130 from the top, so growing it soon takes it over the edge.
    ASSERT_TRUE(play("tap @ka-icon-2\nwait 600\ndrag @tire-2-3 500,130\nwait 400"));
    ASSERT_EQ(parts().size(), 1);
    ASSERT_TRUE(play("drag @scaleButton.png 1800,2340\nwait 400"));
    EXPECT_THAT(parts(), IsEmpty());
    EXPECT_FALSE(shows("scaleButton"));
}

TEST_F(FreePlay, TheLastBrickAndWindowComeToRestBeforeTheColoursOnEveryScreen) {
    for (const PixelSize size : {PixelSize{768, 1024}, {540, 1170}, {1280, 800}}) {
        options.game.size = size;
        restart();
        ASSERT_TRUE(openNew());
        const Screen& screen = driver().game().app()->screen;
        const auto sightings = [&] { return driver::look(engine().stage); };
        const auto boxOf = [&](std::string_view name) {
            for (const auto& seen : sightings()) {
                if (seen.name.find(name) != std::string::npos) return seen.box;
            }
            // Marks the test as failed and goes on with an empty box, since a lambda that returns
            // a value cannot use ASSERT.
            ADD_FAILURE() << "no " << name;
            return Bounds{};
        };
        const Bounds strip = boxOf("layout/ui1.png");
        const Bounds colours = boxOf("color-di2");

        for (const char* tab : {"ka-icon-1", "ka-icon-4"}) {
            std::string toTheEnd = fmt::format("tap @{}\nwait 1000\n", tab);
            const double y = strip.center().y;
            // Five flings of 300 ms, each ending 2000 units left of the screen, bring the strip to
            // its end; the longer wait afterwards lets it come to rest.
            for (int fling = 0; fling < 5; ++fling) {
                toTheEnd +=
                    fmt::format("drag {} {} 300\nwait 300\n", at({screen.R - 300, y}), at({screen.L - 2000, y}));
            }
            ASSERT_TRUE(play(toTheEnd + "wait 2000"));

            double lastEdge = screen.L;
            for (const auto& seen : sightings()) {
                // An icon is told by a name without a slash, unlike "layout/ui1.png", and by a
                // centre that lies within the strip.
                const bool isIcon = seen.name.find('/') == std::string::npos && strip.contains(seen.box.center());
                if (isIcon) lastEdge = std::max(lastEdge, seen.box.xMax);
            }
            EXPECT_LT(lastEdge, colours.xMin) << tab << " at " << size.width << "x" << size.height;
        }
    }
}

TEST_F(FreePlay, TheControlsComeBackWhereverAFingerOnTheBoardEnds) {
    ASSERT_TRUE(openNew());
    // The finger goes down on an empty spot, which hides the controls, and is lifted over the
    // brick at y 1000. They must return all the same.
    ASSERT_TRUE(play("drag @block-red-4 1000,1000\nwait 400\ndown 1 1000,1500\nwait 400"));
    EXPECT_FALSE(shows("ka-icon-1"));
    ASSERT_TRUE(play("move 1 1000,1000\nup 1\nwait 400"));
    EXPECT_TRUE(shows("ka-icon-1"));
}

TEST_F(FreePlay, AReopenedCarLosesThePartsThatThisScreenCannotHold) {
    car::CarDocument tall = crowdedCar();
    // Puts the last part at a height that the board of this screen does not reach.
    tall.children.back().position.y = 2600;
    store("tall", car::encodeCarDocument(tall));
    ASSERT_TRUE(reopen("tall"));
    ASSERT_TRUE(play("tap @next.png\nwait 1200"));
    ASSERT_TRUE(play(pressGo));

    const std::string saved = savedCars().at(0);
    EXPECT_EQ(documentOf(saved).children.size(), 149);
    // Ids count from 0, so 149 is the last of the 150 parts. Its removal is recorded as a step,
    // which keeps the record in line with the saved document.
    EXPECT_EQ(recordOf(saved).data.back(), car::BuildStep(car::DeleteStep{149}));
}

TEST_F(FreePlay, ABrickIsDraggedOverACrowdedCar) {
    store("crowded", car::encodeCarDocument(crowdedCar()));
    ASSERT_TRUE(reopen("crowded"));
    ASSERT_EQ(parts().size(), 150);
    ASSERT_TRUE(play("tap @color-red\ndown 1 @block-red-4\nmove 1 600,2000\nmove 1 600,1900\nstats"));
    // Drops the output so far, so that the property at the end holds only the statistics printed
    // after the drag.
    printed.str("");
    for (int step = 0; step < 300; ++step) {
        // Covers 15 rows of 20 cells: step 0 is at (400, 1350), step 20 starts the next row at
        // (400, 1303), and step 299 ends at (1597, 692).
        ASSERT_TRUE(play("move 1 " + at({400 + 63.0 * (step % 20), 1350 - 47.0 * (step / 20)})));
    }
    ASSERT_TRUE(play("move 1 1000,400\nup 1\nstats"));
    EXPECT_EQ(parts().size(), 151);
    // The figures go into the test report only; no limit is checked.
    RecordProperty("stats", printed.str());
}

}  // namespace
}  // namespace tw::test
