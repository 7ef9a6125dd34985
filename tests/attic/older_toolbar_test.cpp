/*
 * Checks the older toolbar and its rules for placing car parts, on a workbench whose grid has
 * whole cells. The toolbar tests play presses, drags and taps at points of the screen and look at
 * the parts that end up in the bench's build group. The rules tests leave the toolbar out: they
 * make a part in the temporary group and call begin(), move() and ended() themselves. Handles tell
 * them whether a part was kept, since a part that the rules take away leaves its handle empty.
 */
#include "attic/toolbar/older_toolbar.h"

#include "editor/scaling/scale_control.h"
#include "frame/display/groups.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

using car::PartView;
using testing::ElementsAre;

/// A board for the older rules, which work on whole cells, not on the half cells of today's editor.
class OlderBoard : public AppTest {
protected:
    OlderBoard() { sounds.init(); }

    CutSoundManager sounds{app};
    TimerManager timerMgr{app};
    TransitionManager transMgr{app};
    const car::Config& config = app.service<car::Config>();
    // Takes references to the members above, so it has to stay declared below them. Twice the half
    // cell makes the grid step one whole cell.
    editor::Workbench bench{app,
                            config,
                            sounds,
                            timerMgr,
                            transMgr,
                            car::BaseGrid({}, config.halfCell() * 2),
                            stage.add<car::CarGroup>(),
                            stage.add<Group>()};
};

class OlderToolbar : public OlderBoard {
protected:
    // Puts the toolbar's lower edge on the lower edge of the screen, whatever its height, by
    // taking its own yMax off B.
    OlderToolbar() { toolbar.translate({app.screen.CX, app.screen.B - toolbar.contentBounds().yMax}); }

    /// The icons in view, clear of the panels.
    std::vector<editor::PartIcon*> icons() {
        std::vector<editor::PartIcon*> found;
        // Probes a row of points 50 apart, 113 below the toolbar's top. A wide icon is hit several
        // times and kept once, and as x grows from point to point, at(0) is the leftmost icon.
        for (double x = 400; x < 1500; x += 50) {
            for (const auto& object : engine.input.objectsAt({x, toolbar.getBounds().yMin + 113})) {
                auto* icon = dynamic_cast<editor::PartIcon*>(object.get());
                if (icon && std::ranges::count(found, icon) == 0) found.push_back(icon);
            }
        }
        return found;
    }

    void pullOut(Vec2 to) {
        const Vec2 from = icons().at(0)->localToContent();
        press(from);
        // Goes to the target's height in 20 even moves at the icon's own x; the way sideways is a
        // single move after that.
        for (int i = 1; i <= 20; ++i) move(lerp(from, {from.x, to.y}, i / 20.0));
        move(to);
        lift(to);
    }

    void choose(int category) {
        // Categories count from 1 and the panel's children from 0, so category 2 is child(1).
        tap(toolbar.selectPanel().child(category - 1).contentBounds().center());
        wait(400ms);
    }

    std::vector<PartView*> parts() const { return bench.buildGroup->parts(); }

    attic::Toolbar& toolbar = stage.add<attic::Toolbar>(bench, {});
};

TEST_F(OlderToolbar, ARefusedBrickGoesBackOrVanishes) {
    pullOut({600, 900});
    pullOut({600, 900});
    ASSERT_EQ(parts().size(), 1);
    pullOut({1400, 600});
    ASSERT_EQ(parts().size(), 2);

    PartView& higher = *parts().back();
    // std::pair copies both values, so the drag below cannot change what they are compared with.
    const auto [position, cell] = std::pair(higher.position(), higher.gridId);
    drag({1400, 600}, {600, 900});
    EXPECT_EQ(higher.position(), position);
    EXPECT_EQ(higher.gridId, cell);
    EXPECT_EQ(higher.alpha(), 1);

    drag({1400, 600}, {1000, app.screen.B - 50});
    EXPECT_EQ(parts().size(), 1);
    EXPECT_EQ(bench.tempGroup->numChildren(), 0);
}

TEST_F(OlderToolbar, TwoWheelsCompleteACarAndGoBehindABrickThatIsTouched) {
    pullOut({900, 900});
    PartView& brick = *parts().at(0);
    choose(2);
    EXPECT_TRUE(icons().at(0)->name.ends_with("-s"));
    pullOut({brick.contentBounds().xMin, brick.y()});
    EXPECT_FALSE(toolbar.rules().checkCarComplete());
    pullOut({1500, 1200});
    EXPECT_TRUE(toolbar.rules().checkCarComplete());

    // Taps near the brick's upper right corner, away from the wheel that was dropped at its left
    // edge.
    tap({brick.contentBounds().xMax - 10, brick.contentBounds().yMin + 30});
    EXPECT_EQ(parts().front()->blockType, car::BlockType::Wheel);
    EXPECT_EQ(parts().back(), &brick);
}

TEST_F(OlderToolbar, OffersBricksInEveryColourAndPartsInEveryCategory) {
    for (size_t card = 1; card <= car::brickColors.size(); ++card) {
        tap(toolbar.colorPanel().childrenOf<ui::SwitchButton>().at(card - 1)->contentBounds().center());
        // Fields are split at the dashes and count from 1: the third of "blocks-block-red-1" is
        // "red".
        EXPECT_EQ(car::fieldOf(icons().at(0)->name, 3), car::brickColors[card - 1]);
    }
    for (const int category : {3, 4}) {
        choose(category);
        pullOut({400.0 * category, 400.0 * category});
    }
    EXPECT_EQ(parts().size(), 2);
}

TEST_F(OlderToolbar, ListsKeepTheirMarginsAndACategoryLeavesTheSliderAlone) {
    int lists = 0;
    allChildren(toolbar, [&](DisplayObject& object) {
        if (auto* list = dynamic_cast<ui::DragableScrollView*>(&object)) {
            ++lists;
            EXPECT_EQ(list->getPadding().before, 150 * app.screen.IPAD_PRO);
            EXPECT_EQ(list->getPadding().after, 100 * app.screen.IPAD_PRO);
        }
    });
    EXPECT_EQ(lists, 6);

    auto& slider = stage.add<editor::ScaleControl>(bench, [](PartView&) {});
    bench.scaleControl = &slider;
    choose(2);
    pullOut({1000, 900});
    wait(500ms);
    // Placing the wheel has brought the slider to full alpha. Choosing another category must not
    // hide it again.
    ASSERT_EQ(slider.alpha(), 1);
    choose(3);
    EXPECT_EQ(slider.alpha(), 1);
}

TEST_F(OlderToolbar, ShowsTheCategoryChosenLastEvenDuringASlide) {
    // Starts the slide to category 2 and does not wait, so that choose(1) taps while it is still
    // running.
    tap(toolbar.selectPanel().child(1).contentBounds().center());
    choose(1);
    EXPECT_TRUE(icons().at(0)->name.starts_with("blocks-"));
}

class OlderRules : public OlderBoard {
protected:
    Vec2 corner(int column, int row) const { return {column * bench.grids.gridW(), row * bench.grids.gridH()}; }

    /// Brings a new part out of the toolbar, to `at`, as a drag that ends where it begins does.
    Handle<PartView> drop(PartView& part, Vec2 at) {
        part.blockType = car::getBlockType(part.name);
        part.setPosition(at);
        rules.begin(part, at);
        rules.move(part, at);
        rules.ended(part);
        // ended() may have refused the part and taken it away. The caller finds out by testing the
        // handle, not by an error.
        return part;
    }
    Handle<PartView> brick(std::string_view name, Vec2 corner) {
        return drop(config.createMeshBlock(*bench.tempGroup, name, bench.grids.cell() * 0.5), corner);
    }
    /// Drags a part onto the toolbar, and lets go.
    void throwAway(PartView& part) {
        rules.begin(part, part.position());
        // The point lies inside the bounds that `rules` gets as the toolbar's place, where y runs
        // from 2500 to 2732.
        for (int i = 0; i < 2; ++i) rules.move(part, {1000, 2600});
        rules.ended(part);
    }
    /// A wheel or a sticker, as a plain square.
    Handle<PartView> loose(const std::string& name) {
        return drop(bench.tempGroup->add<PartView>(name, car::PartPicture{.size = {60, 60}}), {1000, 600});
    }

    attic::Rules rules{bench, [] { return Bounds{0, 2500, 2048, 2732}; }};
};

TEST_F(OlderRules, BricksSnapToWholeCellsAndMayOverlapByLessThanTheirInset) {
    const Handle low = brick("blocks-block-red-1", corner(5, 10));
    const Handle high = brick("blocks-block-red-1", corner(5, 9) + Vec2{50, -40});
    ASSERT_TRUE(low && high);
    EXPECT_THAT(high->position(), IsAt(corner(5, 9).x, corner(5, 9).y));
    // The studs of the lower one reach into the box of the higher, by less than twice 31.25.
    const double overlap = high->contentBounds().yMax - low->contentBounds().yMin;
    EXPECT_GT(overlap, 0);
    EXPECT_LT(overlap, 62.5);

    const Handle across = brick("blocks-block-red-1", corner(6, 10));
    EXPECT_FALSE(across) << "a cell along overlaps by 126 and the whole height";
    EXPECT_EQ(bench.buildGroup->numChildren(), 2);
}

TEST_F(OlderRules, TheHoleTableLeavesCellsFree) {
    EXPECT_THAT(attic::blockExcept("blocks-car-white-3"), ElementsAre(5, 6, 7, 8, 14, 15, 16, 22, 23, 24, 61, 62));
    EXPECT_THAT(attic::blockExcept("blocks-block-red-37"), ElementsAre(2, 3));
    EXPECT_THAT(attic::blockExcept("blocks-block-red-9"), testing::IsEmpty());

    // The car body of key car_2 is 4 cells wide and 3 high; cell 4, its top right one, is a hole.
    const Handle body = brick("blocks-car-red-2", corner(2, 6));
    // The body covers columns 2 to 5, so its hole is in column 5. The same small brick fits there
    // and is refused one column to the left.
    ASSERT_EQ(body->contentBounds().xMax, corner(6, 0).x);
    EXPECT_TRUE(brick("blocks-block-red-9", corner(5, 4)));
    EXPECT_FALSE(brick("blocks-block-red-9", corner(4, 4)));
    // One of key block_37 leaves its second cell free.
    brick("blocks-block-red-37", corner(2, 12));
    EXPECT_TRUE(brick("blocks-block-red-9", corner(3, 12)));
    EXPECT_FALSE(brick("blocks-block-red-9", corner(2, 12)));
}

TEST_F(OlderRules, CountWheelsAndStickersThatMayBeThereOnce) {
    brick("blocks-block-red-1", corner(5, 10));
    const Handle component = loose("equips-tire-component-skateboard");
    // One skateboard component completes the car by itself, whereas a single wheel, tried below
    // once the component is gone, does not.
    EXPECT_TRUE(rules.checkCarComplete());
    throwAway(*component);
    ASSERT_FALSE(component);
    std::vector wheels{loose("equips-tire-1-3")};
    EXPECT_FALSE(rules.checkCarComplete());

    while (wheels.size() < 16) wheels.push_back(loose("equips-tire-1-3"));
    EXPECT_FALSE(wheels.at(14)) << "the 16th takes the place of the 15th";
    EXPECT_TRUE(wheels.at(13) && wheels.at(15));

    const Handle first = loose("pasters-airscrew1-nil-33");
    const Handle other = loose("pasters-airscrew2-nil-34");
    // A second airscrew1 replaces the first one, while airscrew2 counts as another sticker and
    // stays.
    loose("pasters-airscrew1-nil-33");
    EXPECT_FALSE(first);
    EXPECT_TRUE(other);
}

}  // namespace
}  // namespace tw::test
