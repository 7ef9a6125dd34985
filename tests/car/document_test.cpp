/*
 * Checks how stored cars are read and turned into views, from JSON text to parts on the stage.
 * Small helpers write documents as text, parseCarDocument makes a CarDocument of it or refuses it,
 * and the Loading tests hand the result to load, loadSimpleCar or loadExt and look at the names,
 * positions and scales that come out. The expected positions rest on a board with its origin at
 * (0, 0) and half cells of 63 x 47, so a change to either shifts these numbers. Older documents
 * name parts and number cells differently, so the conversion of each grid version is tested apart.
 */
#include <nlohmann/json.hpp>

#include "car/courses/course.h"
#include "car/document/compatibility.h"
#include "car/document/data_loader.h"
#include "car/parts/config.h"
#include "car/storage/car_folder.h"
#include "car/views/outline_group.h"
#include "car/views/simple_car.h"
#include "support/app_test.h"

namespace tw::car {
namespace {

using test::IsAt;
using testing::ElementsAre;

constexpr auto brickName = "blocks-block-white-9";
constexpr auto wheelName = "equips-tire-1-3";
// Goes in without its outer braces, since documentText puts the head and the children into one
// object.
constexpr auto currentHead = R"("gridScale": 3.125, "_mark": {"girdVersion": "3.6"}, "ipadPro": true)";

// The text in more takes the place of the default rotation, so a part that is given a gridId here
// has no rotation at all. Nothing is escaped, which lets the tests write malformed values as they
// please.
std::string part(std::string_view name, Vec2 position, std::string_view more = R"("rotation": 0)") {
    return fmt::format(R"({{"name": "{}", "position": [{}, {}], "scale": [0.5, 0.5], {}}})", name, position.x,
                       position.y, more);
}

std::string documentText(std::string_view head, const std::vector<std::string>& parts) {
    return fmt::format(R"({{{}, "children": [{}]}})", head, fmt::join(parts, ","));
}

// Takes the result without a check, so it is meant for texts that must parse; a text that may be
// refused goes to parseCarDocument directly.
CarDocument documentOf(std::string_view head, const std::vector<std::string>& parts) {
    return *parseCarDocument(documentText(head, parts));
}

std::vector<std::string> namesIn(const CarGroup& car) {
    std::vector<std::string> names;
    for (const PartView* view : car.parts()) names.push_back(view->name);
    return names;
}

TEST(CarDocument, TheMarkTellsTheGridVersion) {
    using enum GridVersion;
    // A document with no mark counts as V1, while a mark that is present but not recognised, such
    // as {} or "anything", counts as V3_6. A version number that is given but unknown, such as
    // 4.0, becomes Other.
    for (const auto& [head, version] : std::initializer_list<std::pair<const char*, GridVersion>>{
             {R"("version": 1)", V1},
             {R"("_mark": "Tag:fixed-gap")", V2},
             {R"("_mark": {"girdVersion": "3.0"})", V3},
             {R"("_mark": {})", V3_6},
             {R"("_mark": "anything")", V3_6},
             {R"("_mark": {"girdVersion": "4.0"})", Other},
         }) {
        // The cell must be written in the form of the version under test, a running number or a
        // "row,column" text. In a current document a brick with the wrong form is left out, and a
        // document left without parts is refused, so documentOf would have nothing to return.
        const auto cell = hasNumberedCells(version) ? R"("gridId": 500)" : R"("gridId": "3,4")";
        EXPECT_EQ(documentOf(head, {part(brickName, {}, cell)}).gridVersion, version) << head;
    }
}

// A refusal concerns the whole document, unlike the faults of a single part in the next test.
// Under the two versions with numbered cells, a wheel without a usable brick is refused as well,
// although a lone wheel is enough for a current document. The deep nesting and the 5,001 parts
// check that size alone cannot bring the parser down.
TEST(CarDocument, ABadOneIsRefused) {
    const auto wheel = part(wheelName, {});
    for (const std::string& text : {
             std::string(""),
             std::string("[1]"),
             std::string(R"({"children": 3})"),
             std::string(100'000, '['),
             documentText(currentHead, {}),
             documentText(currentHead, std::vector(5'001, wheel)),
             documentText(R"("_mark": {}, "gridScale": 0)", {wheel}),
             documentText(R"("_mark": {}, "gridScale": "big")", {wheel}),
             documentText(R"("gridScale": 1e-9)", {part(brickName, {}, R"("gridId": 1)")}),
             documentText(R"("_mark": {"gridOrigin": [1e300, 0]})", {wheel}),
             documentText(R"("_mark": "Tag:fixed-gap")", {wheel}),
             documentText(R"("version": 1)", {part(brickName, {}, R"("gridId": 999999)"), wheel}),
         }) {
        // The text is cut for the message because two of the cases are very long.
        EXPECT_FALSE(parseCarDocument(text)) << text.substr(0, 200);
    }
}

// The fault lies in one part, so the rest of the car must still open. The cases cover wrong types,
// missing coordinates, a zero or huge scale, an overlong name, and a cell that is numbered, out of
// range or placed far off.
TEST(CarDocument, ABadPartIsLeftOut) {
    for (const std::string& bad : {
             std::string("7"),
             std::string(R"({"name": 7, "position": [0, 0]})"),
             std::string(R"({"name": "a", "position": [0]})"),
             std::string(R"({"name": "a", "position": [0, 0], "scale": [0, 1]})"),
             std::string(R"({"name": "a", "position": [0, 0], "scale": [1e9, 1]})"),
             part(std::string(500, 'a'), {}),
             part(brickName, {1e300, 0}),
             part(brickName, {}, R"("rotation": "left")"),
             part(brickName, {}, R"("gridId": 12)"),
             part(brickName, {}, R"("gridId": "2000000000,1")"),
             part(brickName, {}, R"("anchor": [0, 1], "wh": [1e9, 1e9])"),
         }) {
        // The good wheel keeps the document from being empty, which would have it refused, and
        // stands second so that reading must go on past the bad part.
        const auto document = documentOf(currentHead, {bad, part(wheelName, {})});
        ASSERT_EQ(document.children.size(), 1u) << bad;
        EXPECT_EQ(document.children[0].name, wheelName);
    }
}

// An empty result means that the old part has no successor, and loading then drops it. The number
// may change while the colour stays, as in dark_blue-7 to dark_blue-10, and two old tires may
// differ in where they end up.
TEST(OldNames, BecomeCurrentOnes) {
    EXPECT_EQ(getRealName("blocks-block-dark_blue-7"), "blocks-block-dark_blue-10");
    EXPECT_EQ(getRealName("equips-tire-5-2"), "equips-tire-5-3");
    EXPECT_EQ(getRealName("equips-tire-16-2"), "equips-tire-1-3");
    EXPECT_EQ(getRealName("equips-light-red-2"), "equips-top-light-red");
    EXPECT_EQ(getRealName("pasters-animal-dog-6"), "pasters-character-animal-dog");
    EXPECT_FALSE(getRealName("blocks-block-white-26"));
    EXPECT_FALSE(getRealName("pasters-boat-nil-39"));
}

/// On a screen of the canvas's own shape, so that the board's origin is (0, 0).
class Loading : public test::AppTest {
protected:
    Loading() : AppTest({}, [](Engine::Options& options) { options.window.size = {512, 683}; }) {}

    // The car stays on the stage after the call, so the returned pointers can still be used by the
    // test.
    std::vector<PartView*> open(std::string_view head, const std::vector<std::string>& parts) {
        return load(app, stage, documentOf(head, parts)).parts();
    }

    Config& config = app.service<Config>();
};

// With its origin at y = 100, the lower edge of row 10 lies at 100 + 10 * 47 = 570. The nearest
// such edge on this board is 12 * 47 = 564, so the brick moves up by 6 and its row becomes 12. The
// other brick and the wheel move by the same 6, which keeps the car in one piece.
TEST_F(Loading, ACarFromAnotherOriginSnapsToThisGrid) {
    const auto parts =
        open(R"("gridScale": 3.125, "_mark": {"girdVersion": "3.6", "gridOrigin": [0, 100]})",
             {part(brickName, {126, 570}, R"("gridId": "10,3")"), part(brickName, {378, 664}, R"("gridId": "12,7")"),
              part(wheelName, {300, 600}), part("pasters-no-such-1", {}), part(brickName, {})});
    // Two of the five parts are gone: the paster whose name is unknown and the last brick, which
    // has no gridId.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_THAT(parts[0]->position(), IsAt(126, 564));
    EXPECT_EQ(parts[0]->gridId, (GridId{12, 3}));
    EXPECT_THAT(parts[1]->position(), IsAt(378, 658));
    EXPECT_THAT(parts[2]->position(), IsAt(300, 594));
    // A freshly loaded part must not look selected.
    EXPECT_FALSE(dynamic_cast<OutlineGroup&>(*parts[2]).selectedOutline().isVisible());
}

TEST_F(Loading, Version3GrowsToTheCurrentCells) {
    // Cell 10,11 of 50 x 38 has its centre at (525, 361), which lies in cell 8,9 of 63 x 47.
    const auto parts = open(R"("gridScale": 9, "_mark": {"girdVersion": "3.0"})",
                            {part(brickName, {500, 380}, R"("gridId": "10,11")"), part(wheelName, {600, 430})});
    // The brick stands on the lower left corner of cell 8,9, which is (8 * 63, 8 * 47).
    EXPECT_THAT(parts.at(0)->position(), IsAt(504, 376));
    // The wheel keeps its place relative to the brick. Its stored offset (100, 50) grows by 63 /
    // 50 = 1.26 in both directions, not by 47 / 38 in height, so that the wheel stays round; its
    // scale goes from 0.5 to 0.63 by the same factor.
    EXPECT_THAT(parts.at(1)->position(), IsAt(504 + 126, 376 + 63));
    EXPECT_THAT(parts.at(1)->scale(), IsAt(0.63, 0.63));
}

// The number 500 decides where the brick goes, and the stored position (1000, 376) serves to place
// the wheel relative to it. The wheel's offset (100, 50) and its scale both grow by 1.008, giving
// (100.8, 50.4) and 0.504.
TEST_F(Loading, Version2GoesByCellNumbers) {
    const auto head = R"("gridScale": 3.125, "_mark": "Tag:fixed-gap")";
    const auto parts = open(head, {part(brickName, {1000, 376}, R"("gridId": 500)"), part(wheelName, {1100, 426})});
    EXPECT_THAT(parts.at(0)->position(), IsAt(1008, 376));
    // This id counts whole cells of 126 x 94, two half cells each way: column 9 begins at 8 * 126
    // = 1008 and row 4 ends at 4 * 94 = 376.
    EXPECT_EQ(parts.at(0)->gridId, (GridId{4, 9}));
    EXPECT_THAT(parts.at(1)->position(), IsAt(1108.8, 426.4));
    EXPECT_THAT(parts.at(1)->scale(), IsAt(0.504, 0.504));
}

// The white brick has no current name and is dropped, so the red one becomes the first part and
// the one the wheel is placed by. It lands in the same cell 500 as in version 2.
TEST_F(Loading, Version1RenamesItsPartsAndGoesByBrickCentres) {
    const auto parts = open(R"("gridScale": 3.125)", {part("blocks-block-white-26", {}, R"("gridId": 500)"),
                                                      part("blocks-block-red-7", {1000, 330}, R"("gridId": 500)"),
                                                      part("equips-tire-5-2", {1100, 380})});
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->name, "blocks-block-red-10");
    EXPECT_THAT(parts[0]->position(), IsAt(1008, 376));
    EXPECT_EQ(parts[1]->name, "equips-tire-5-3");
    // A stored brick position means its centre here, so the offset (100, 50) is taken from (1000,
    // 330) and compared with the centre of the loaded brick, not with its position, which is a
    // corner.
    EXPECT_THAT(parts[1]->position() - parts[0]->contentBounds().center(), IsAt(100.8, 50.4));
}

TEST_F(Loading, EveryOldPartThatLivesOnHasItsPicturesInEveryColour) {
    auto oldNames = LockTable::blockLockInfo();
    // Indexing adds a name that the lock table may lack. Only the keys are used below, so the
    // value it gets does not matter.
    oldNames["blocks-block-white-10"];
    for (int window = 8; window <= 15; ++window) oldNames[fmt::format("equips-window-grey-{}", window)];
    for (const auto& whiteName : oldNames | std::views::keys) {
        // Bricks are tried in every colour, whereas other parts get a single pass.
        for (const auto color :
             std::span(brickColors).first(whiteName.starts_with("blocks") ? brickColors.size() : 1)) {
            const auto name = getRealName(color == "white" ? whiteName : withColor(whiteName, color));
            if (!name) continue;
            EXPECT_TRUE(config.picture(*name, Config::Detail::Full)) << *name;
            EXPECT_TRUE(config.picture(*name, Config::Detail::Thumb)) << *name;
        }
    }
}

// The templates ship with the program, so here even one dropped part is a failure, where a user's
// car would merely open without it.
TEST_F(Loading, EveryTemplateOpensWhole) {
    ASSERT_EQ(courseInfo().size(), 56u);
    for (const Course& course : courseInfo()) {
        SCOPED_TRACE(course.key);
        const FilePath file = CarFolder::course(course.key).document();
        // The raw JSON gives the number of parts to expect, independently of the parser under
        // test.
        const auto stored = readJson(engine.files, file);
        const auto car = *load(app, stage, file, LoadType::Course);
        EXPECT_EQ(car->numChildren(), listAt(*stored, "children").size());
        // A count would not reveal a lost picture here, since a simple car puts a part named
        // errorPartName in its place. The names are checked instead.
        EXPECT_THAT(namesIn(**loadExt(app, stage, file)), testing::Not(testing::Contains(errorPartName)));

        for (const PartView* view : car->parts()) {
            const bool isColored = view->name.starts_with("blocks");
            // The outline of a coloured brick is asked for under its white name, whatever the
            // colour of the brick.
            EXPECT_NO_THROW(config.createBlockOutline(*car, isColored ? withColor(view->name, "white") : view->name));
        }
    }
}

// The first path has no file behind it and the second leads to a thumbnail instead of a document.
// Both must fail before any object is put on the stage.
TEST_F(Loading, AnUnreadableFileMakesNothing) {
    const size_t before = stage.objectCount();
    EXPECT_FALSE(load(app, stage, CarFolder::saved("gone").document()));
    EXPECT_FALSE(loadExt(app, stage, CarFolder::course("1").thumb()));
    EXPECT_EQ(stage.objectCount(), before);
}

// Nothing snaps to the grid here. For a part with an anchor and a box, the position is the box's
// lower left corner, so its centre is (100 + 252 / 2, 500 - 94 / 2) = (226, 453), and the box
// overrides the stored scale.
TEST_F(Loading, ASimpleCarShowsPartsAsStored) {
    const auto anchored = R"("anchor": [0, 1], "wh": [252, 94])";
    const auto& car =
        loadSimpleCar(app, stage,
                      documentOf(currentHead, {part(brickName, {100, 500}, anchored), part(brickName, {100, 500}),
                                               part("equips-tire-component-../../x", {})}));
    const auto parts = car.parts();
    EXPECT_THAT(parts.at(0)->position(), IsAt(226, 453));
    EXPECT_NEAR(parts.at(0)->contentWidth(), 252, 1e-6);
    EXPECT_THAT(parts.at(1)->position(), IsAt(100, 500));
    EXPECT_EQ(parts.at(1)->xScale(), 0.5);
    EXPECT_EQ(parts.at(2)->name, errorPartName);
    EXPECT_EQ(parts.at(2)->blockType, BlockType::Wheel);
    EXPECT_EQ(parts.at(2)->size(), (Size{200, 150}));
}

// One stored part becomes three views, and together they must cover the place of the single
// picture that load shows for the same document.
TEST_F(Loading, AComponentFallsIntoPiecesWhereItsPictureWas) {
    const auto document = documentOf(currentHead, {part("equips-tire-component-skateboard-m", {700, 900})});
    const auto& car = loadSimpleCar(app, stage, document);
    EXPECT_THAT(namesIn(car), ElementsAre("pasters-paster-component-frame", "equips-tire-component-skateboard-wheel1",
                                          "equips-tire-component-skateboard-wheel2"));
    EXPECT_EQ(car.numChildren(), 3u);
    EXPECT_EQ(car.parts().back()->wheelPhysicScale, 1.04);
    EXPECT_THAT(car.contentBounds().center(), IsAt(700, 900));
    EXPECT_NEAR(car.contentWidth(), load(app, stage, document).parts().at(0)->image().contentWidth(), 4);
}

// A car of 800 x 500 comes down to 246.4 x 154, while a small one is not enlarged. The largest
// still measures 600 x 400, so the shrinking ends at 0.2 and does not go on until the car fits.
TEST_F(Loading, AGameCarShrinksWithinBounds) {
    for (const auto& [size, scale] : {std::pair{"800, 500", 0.308}, {"200, 100", 1}, {"3000, 2000", 0.2}}) {
        const auto box = fmt::format(R"("anchor": [0, 1], "wh": [{}])", size);
        const auto& car = loadExt(app, stage, documentOf(currentHead, {part(brickName, {50, 70}, box)}));
        EXPECT_NEAR(car.xScale(), scale, 1e-9);
        EXPECT_THAT(car.contentBounds().center(), IsAt(app.screen.CX, app.screen.CY));
    }
}

}  // namespace
}  // namespace tw::car
