#include "attic/toolbar/older_toolbar.h"

#include "support/app_test.h"

namespace tw::test {
namespace {

using car::PartView;

class OlderToolbar : public AppTest {
protected:
    OlderToolbar() {
        sounds.init();
        toolbar.translate({app.screen.CX, app.screen.B - toolbar.contentBounds().yMax});
    }

    /// The icons in view, clear of the panels.
    std::vector<editor::PartIcon*> icons() {
        std::vector<editor::PartIcon*> found;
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
        for (int i = 1; i <= 20; ++i) move(lerp(from, {from.x, to.y}, i / 20.0));
        move(to);
        lift(to);
    }

    void choose(int category) {
        tap(toolbar.selectPanel().child(category - 1).contentBounds().center());
        wait(400ms);
    }

    std::vector<PartView*> parts() const { return bench.buildGroup->parts(); }

    CutSoundManager sounds{app};
    TimerManager timerMgr{app};
    TransitionManager transMgr{app};
    const car::Config& config = app.service<car::Config>();
    editor::Workbench bench{app,
                            config,
                            sounds,
                            timerMgr,
                            transMgr,
                            car::BaseGrid({}, config.halfCell()),
                            stage.add<car::CarGroup>(),
                            stage.add<Group>()};
    attic::Toolbar& toolbar = stage.add<attic::Toolbar>(bench, {});
};

TEST_F(OlderToolbar, ARefusedBrickGoesBackOrVanishes) {
    pullOut({600, 900});
    pullOut({600, 900});
    ASSERT_EQ(parts().size(), 1);
    pullOut({1400, 600});
    ASSERT_EQ(parts().size(), 2);

    PartView& higher = *parts().back();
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

    tap({brick.contentBounds().xMax - 10, brick.contentBounds().yMin + 30});
    EXPECT_EQ(parts().front()->blockType, car::BlockType::Wheel);
    EXPECT_EQ(parts().back(), &brick);
}

TEST_F(OlderToolbar, OffersBricksInEveryColourAndPartsInEveryCategory) {
    for (size_t card = 1; card <= car::brickColors.size(); ++card) {
        tap(toolbar.colorPanel().childrenOf<ui::SwitchButton>().at(card - 1)->contentBounds().center());
        EXPECT_EQ(car::fieldOf(icons().at(0)->name, 3), car::brickColors[card - 1]);
    }
    for (const int category : {3, 4}) {
        choose(category);
        pullOut({400.0 * category, 400.0 * category});
    }
    EXPECT_EQ(parts().size(), 2);
}

TEST_F(OlderToolbar, ShowsTheCategoryChosenLastEvenDuringASlide) {
    tap(toolbar.selectPanel().child(1).contentBounds().center());
    choose(1);
    EXPECT_TRUE(icons().at(0)->name.starts_with("blocks-"));
}

}  // namespace
}  // namespace tw::test
