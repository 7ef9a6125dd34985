/*
 * Leaves a scene that is full of running work and checks that none of it survives. A tap on the
 * button starts the release animation, whose end raises the loading overlay, whose start callback
 * changes the scene; the next scene then takes the overlay down. Activity in the old scene adds to
 * signsOfLife, so a counter that stands still means silence.
 */
#include "frame/scenes/my_scene.h"
#include "ui/buttons/widget.h"
#include "ui/components/endless_moving.h"
#include "ui/helpers/widget_helper.h"
#include "ui/lists/dragable_scroll_view.h"
#include "ui/overlays/loading.h"
#include "ui_test.h"

namespace tw::test {
namespace {

using namespace ui;

constexpr Vec2 onStart{1000, 1000};

/// Keeps a timer, a tween, a frame listener and a list busy, and has a button that leaves.
class BusyScene : public MyScene {
public:
    using MyScene::MyScene;

    int signsOfLife = 0;

private:
    void onCreate() override {
        // It accepts any arguments, so one counter serves the timer, the tween, the list and the
        // button press alike.
        const auto live = [this](auto&&...) { ++signsOfLife; };
        timerMgr.setInterval(20ms, live);
        transMgr.add(view().add<Group>(), {.time = 10s, .x = 100, .onProgress = live});
        Component::add<EndlessMoving>(app, view().add<Group>(), {.speed = 1});

        auto& list = newHorizontalList(app, view(), {500, 200});
        list.render();
        list.roll(1s, 500ms, DragableScrollView::Roll::Right, live);

        const auto leave = [this](const ButtonEvent& event) {
            // The order matters: the scene changes only in the callback of Loading::start, so the
            // swap happens behind the overlay.
            releaseAnimate(app, transMgr, event.target,
                           [this] { Loading::start(app, [this] { app.scenes.gotoScene(SceneInfo::select()); }); });
        };
        newButton(app, view(),
                  {.defaultImage = image("/scene/common/ui2-back-1.png"),
                   .onEvent = pressAndRelease(live, leave),
                   .position = onStart});
    }
};

class NextScene : public MyScene {
public:
    using MyScene::MyScene;

private:
    void onCreate() override {
        timerMgr.setTimeout(200ms, [this] { Loading::destroy(app); });
    }
};

class SceneChange : public UiTest {};

TEST_F(SceneChange, HappensBehindTheOverlayAndLeavesNothingOfTheOldSceneRunning) {
    app.scenes.add<BusyScene>(sceneNames::home);
    app.scenes.add<NextScene>(sceneNames::select);
    // Counted before the first scene opens, as the baseline to which the listeners must return.
    const size_t frameListeners = engine.enterFrame.size();
    app.scenes.gotoScene(SceneInfo::home());
    // The reference is still read after the scene has been left, so the test relies on the scene
    // object outliving the change.
    const auto& old = dynamic_cast<BusyScene&>(*engine.scenes.current());

    tap(onStart);
    ASSERT_TRUE(waitUntil([&] { return engine.scenes.currentName() == sceneNames::select; }));
    EXPECT_TRUE(Loading::inLoading(app));
    const int signsOfLife = old.signsOfLife;

    ASSERT_TRUE(waitUntil([&] { return !Loading::inLoading(app); }));
    // By now the next scene's own 200 ms timeout has fired too, so zero is expected for the whole
    // engine, not just for the old scene.
    EXPECT_EQ(engine.timers.activeCount() + engine.tweens.activeCount(), 0u);
    EXPECT_EQ(engine.enterFrame.size(), frameListeners);
    EXPECT_FALSE(app.screenCover.isRaised());
    tap(onStart);
    // A surviving 20 ms interval would tick about 100 times in this wait.
    wait(2s);
    EXPECT_EQ(old.signsOfLife, signsOfLife);
}

}  // namespace
}  // namespace tw::test
