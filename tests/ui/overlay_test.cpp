/*
 * Plays popups, the loading overlay, the release animation and self-hiding buttons against
 * simulated time, and checks which taps get through. In several tests a button at a known spot
 * acts as a probe, since its notes appear only when a tap reaches it. Waits end both inside and
 * after an animation, so that the same tap is tried in both states.
 */
#include "ui/buttons/widget.h"
#include "ui/helpers/hide_button.h"
#include "ui/helpers/widget_helper.h"
#include "ui/overlays/loading.h"
#include "ui/overlays/trans.h"
#include "ui_test.h"

namespace tw::test {
namespace {

using namespace ui;

constexpr Vec2 corner{300, 300};

class Overlays : public UiTest {
protected:
    TransitionManager transMgr{app};
    TimerManager timerMgr{app};
    SoundManager sndMgr{app};
    const Vec2 center = app.screen.center();
};

TEST_F(Overlays, APopupGrowsFromItsControlAndTakesTouchesOnlyWhileItRests) {
    addButton("beneath", corner);
    Trans& popup = stage.add<Trans>(app, transMgr);
    popup.selectGroup().insert(addButton("ok", {}));

    popup.popup({.from = corner, .scale = 0.01, .onComplete = noting("open")});
    EXPECT_THAT(popup.selectGroup().position(), IsAt(corner.x, corner.y));
    wait(150ms);
    // Halfway through the opening, a tap on the moving group gives no note. Once it is open, the
    // tap on corner is kept from the button beneath, and the one on the centre reaches "ok".
    tap(popup.selectGroup().position());
    wait(150ms);
    tap(corner);
    tap(center);
    EXPECT_EQ(takeNotes(), (Notes{"open", "ok press", "ok release"}));

    popup.onClose(noting("closed"));
    // Closing has begun, so "ok" no longer answers. The popup stays on the stage afterwards, and
    // the tap on corner still brings no note from the button beneath.
    tap(center);
    wait(300ms);
    tap(corner);
    EXPECT_EQ(takeNotes(), Notes{"closed"});
    EXPECT_THAT(popup.selectGroup().position(), IsAt(corner.x, corner.y));
}

TEST_F(Overlays, APopupOpenedWithoutAScaleClosesOnItself) {
    Trans& popup = stage.add<Trans>(app, transMgr);
    popup.popup({.from = corner});
    wait(300ms);
    popup.onClose();
    wait(300ms);
    // Without a scale, the popup does not return to the point given as from; it shrinks in the
    // centre.
    EXPECT_THAT(popup.selectGroup().position(), IsAt(center.x, center.y));
    EXPECT_NEAR(popup.selectGroup().xScale(), 0.01, 1e-9);
}

TEST_F(Overlays, ThereIsOneLoadingOverlayAndItTakesEveryTouchUntilItHasFaded) {
    addButton("beneath", corner);
    // With no overlay up, destroy runs its callback at once.
    Loading::destroy(app, noting("at once"));
    Loading::start(app, noting("first"));
    wait(300ms);
    // An overlay is already up, so this start is ignored together with its callback: "second" is
    // never noted.
    Loading::start(app, noting("second"));
    wait(1s);
    Loading::destroy(app, noting("gone"));
    wait(200ms);
    // After 200 ms the overlay is still fading. This start is ignored as well, and the tap below
    // does not reach the button.
    Loading::start(app, noting("third"));
    tap(corner);
    wait(1s);
    EXPECT_FALSE(Loading::inLoading(app));
    EXPECT_EQ(takeNotes(), (Notes{"at once", "first", "gone"}));
}

TEST_F(Overlays, TheReleaseAnimationCoversTheScreenUntilItEnds) {
    UiButton& button = addButton("button", corner);
    releaseAnimate(app, transMgr, button, noting("done"));
    // Taps at 0 and 200 ms are swallowed; the one at 400 ms arrives, after "done".
    tap(corner);
    wait(200ms);
    tap(corner);
    wait(200ms);
    tap(corner);
    EXPECT_EQ(takeNotes(), (Notes{"done", "button press", "button release"}));
}

TEST_F(Overlays, AReleaseAnimationThatIsCutShortUncoversTheScreen) {
    addButton("button", corner);
    releaseAnimate(app, transMgr, addBox(center), noting("cancelled"));
    wait(250ms);
    // Neither cancelling the animation nor removing its object runs the callback, but both must
    // lower the cover, or the screen would go on swallowing touches.
    transMgr.cancelAll();
    step();
    EXPECT_FALSE(app.screenCover.isRaised());

    Rect& box = addBox(center);
    releaseAnimate(app, transMgr, box, noting("removed"));
    box.removeSelf();
    step();
    tap(corner);
    EXPECT_EQ(takeNotes(), (Notes{"button press", "button release"}));
}

TEST_F(Overlays, ATouchElsewhereHidesTheCornerButtonsAndTheHandFetchesThem) {
    Group& buttons = stage.add<Group>();
    SwitchButton& music =
        newSwitchButton(app, buttons, {.faces = {{.defaultImage = picture, .onEvent = notingPhases("music")}}});
    music.setPosition(corner);
    addButton("beneath", center);
    const HiddenTrigger hand = addLeftTopHiddenTrigger(app, sndMgr, transMgr, stage, buttons, {.hide = {0, -600}});
    // The hand has to exist first, because its trigger is listed among the objects whose touches
    // do not count as elsewhere. The handler keeps its own copy of the hand.
    addScreenHiddenDetect(app, {.hiddenObjects = {buttons, hand.trigger()}, .hide = [hand] { hand.hide(); }});

    tap(center);
    wait(700ms);
    EXPECT_DOUBLE_EQ(buttons.y(), -600);

    tap(hand.trigger().position());
    wait(450ms);
    // This tap comes 450 ms after the hand was touched, and another follows at rest. Just one
    // press and release pair is noted for the two.
    tap(music.localToContent());
    wait(200ms);
    EXPECT_DOUBLE_EQ(buttons.y(), 0);
    tap(corner);
    EXPECT_EQ(takeNotes(), (Notes{"beneath press", "beneath release", "music press", "music release"}));
}

TEST_F(Overlays, AnAutoHideButtonGoesOutAfterItsCountdownOrATouchElsewhere) {
    const AutoHideButton& panel =
        newAutoHideButton(app, addBox({}), timerMgr, {.slide = {.appear = center, .hide = corner}, .touchHide = true});
    tap(corner);
    // The panel waits hidden at corner, and the tap there brings it out. It is still out after 200
    // frames and has gone by 230.
    step(200);
    EXPECT_THAT(panel.object().position(), IsAt(center.x, center.y));
    step(30);
    EXPECT_FALSE(panel.isShown());

    wait(400ms);
    tap(corner);
    wait(400ms);
    EXPECT_TRUE(panel.isShown());
    // isShown turns false with the touch itself, before any time has passed for the slide.
    tap({100, 2000});
    EXPECT_FALSE(panel.isShown());
}

}  // namespace
}  // namespace tw::test
