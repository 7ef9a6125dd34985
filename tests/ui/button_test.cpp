/*
 * Plays touches on boxes and buttons at a few fixed points and compares the notes their callbacks
 * leave, in order, with the expected sequence. `takeNotes` is called after each stretch of
 * touches, so a later comparison starts afresh. Scale and visibility are read between the touches,
 * because a button can look released without having reported anything. Several fingers are used at
 * once to show how the kinds of button (older, newer and RUDU) void or ignore each other's
 * presses.
 */
#include "ui/components/button.h"

#include "ui/buttons/button_bar.h"
#include "ui/buttons/label.h"
#include "ui/buttons/widget.h"
#include "ui/components/rudu_button.h"
#include "ui_test.h"

namespace tw::test {
namespace {

using namespace ui;

constexpr Vec2 left{500, 500};
constexpr Vec2 right{1500, 500};
constexpr Vec2 low{500, 1500};
constexpr Vec2 nowhere{1000, 2500};

class Buttons : public UiTest {};

// An equal first value decides by its sign: 2 with 2 conflicts although the bits {1, 0} alone
// would not, as the last case shows, and -1 with -1 never does. Unequal values leave it to the
// bits. Both directions are checked because the answer must be symmetric.
TEST(Filter, GroupsOverruleBits) {
    const struct {
        Filter a, b;
        bool conflict;
    } cases[] = {{{}, {}, true},   {{2}, {2, 1, 0}, true}, {{-1}, {-1}, false},   {{-1}, {}, true},
                 {{1}, {2}, true}, {{}, {0, 2, 2}, false}, {{0, 1, 0}, {}, false}};
    for (const auto& [a, b, conflict] : cases) {
        EXPECT_EQ(a.checkConflict(b), conflict);
        EXPECT_EQ(b.checkConflict(a), conflict);
    }
}

TEST_F(Buttons, AnObjectCarriesOneComponentOfEachClass) {
    Rect& box = addBox(left);
    Button& first = Component::add<Button>(app, box, {.overScale = 0.5, .onRelease = noting("first")});
    // The second `add` returns the existing component and drops the new options, so the tap below
    // notes "first".
    EXPECT_EQ(&Component::add<Button>(app, box, {.onRelease = noting("second")}), &first);

    Component::disable<Button>(box);
    tap(left);
    Component::enable<Button>(box);
    // Enabling twice must not register the button twice: one tap still leaves one note.
    Component::enable<Button>(box);
    tap(left);
    EXPECT_EQ(takeNotes(), Notes{"first"});

    // Another class, so it can sit beside the `Button` on the same box and outlives its removal.
    Component::add<RUDUButton>(app, box, {.onRelease = noting("rudu")});
    Component::remove<Button>(box);
    tap(left);
    Component::removeAll(box);
    tap(left);
    EXPECT_EQ(takeNotes(), Notes{"rudu"});
}

TEST_F(Buttons, TheLookFollowsTheFingerAndOnlyALiftInsideReleases) {
    Rect& box = addBox(left);
    Button& button = Component::add<Button>(
        app, box, {.onRelease = noting("release"), .ensure = noting("ensure"), .onCancel = noting("cancel")});
    press(left);
    EXPECT_DOUBLE_EQ(box.xScale(), 0.96);
    move(nowhere);
    EXPECT_DOUBLE_EQ(box.xScale(), 1);
    // Coming back inside revives the press, so this lift releases. The drag outwards then gives
    // "ensure", the drag inwards gives nothing because it began outside, and after `cancel` the
    // lift adds no note.
    move(left);
    lift(left);
    drag(left, nowhere);
    drag(nowhere, left);
    press(left);
    button.cancel();
    lift(left);
    EXPECT_EQ(takeNotes(), (Notes{"release", "ensure", "cancel"}));
    EXPECT_DOUBLE_EQ(box.xScale(), 1);
}

TEST_F(Buttons, NewerReleaseVoidsTheOtherFingersPressUnlessFiltersPartThem) {
    addButton("a", left);
    UiButton& b = addButton("b", right, {.ensureReleased = true});
    addButton("c", low, {.filter = {.maskBits = 0}});
    press(left, 1);
    press(right, 2);
    press(low, 3);
    lift(left, 1);
    // The release of a has voided b's press, yet b goes on looking pressed until its own finger
    // lifts and gets "release_out". With a mask of 0, c does not conflict with a and releases
    // normally.
    EXPECT_LT(b.xScale(), 1);
    lift(right, 2);
    lift(low, 3);
    EXPECT_EQ(takeNotes(), (Notes{"a press", "b press", "c press", "a release", "b release_out", "c release"}));
}

TEST_F(Buttons, RuduButtonsKeepToOneFingerAndFreeEachOtherAtOnce) {
    addButton("a", left, {.type = ButtonType::RUDUButton});
    UiButton& b = addButton("b", right, {.type = ButtonType::RUDUButton});
    addButton("plain", low);
    press(left, 1);
    // Finger 4 taps a button that finger 1 already holds, and leaves no note.
    tap(left, 4);
    press(right, 2);
    press(low, 3);
    lift(left, 1);
    // Unlike the newer buttons above, b springs back as soon as a is released, while finger 2 is
    // still down, and its lift reports nothing. The plain button is of another kind and keeps its
    // press.
    EXPECT_DOUBLE_EQ(b.xScale(), 1);
    lift(right, 2);
    lift(low, 3);
    EXPECT_EQ(takeNotes(), (Notes{"a press", "b press", "plain press", "a release", "plain release"}));
}

TEST_F(Buttons, TapModeLetsGoBeyondAHundredUnitsForGood) {
    addButton("card", left, {.type = ButtonType::RUDUButton, .canMoved = true});
    // The limit applies to each axis and includes 100: this drag is about 141 units long and still
    // releases. At 101 along one axis the press is lost, and moving back does not restore it.
    drag(left, left + Vec2{100, -100});
    EXPECT_EQ(takeNotes(), (Notes{"card press", "card release"}));
    press(left);
    move(left + Vec2{101, 0});
    move(left);
    lift(left);
    EXPECT_EQ(takeNotes(), Notes{"card press"});
}

TEST_F(Buttons, ARuduButtonSurvivesLosingItsFocus) {
    UiButton& button = addButton("a", left, {.type = ButtonType::RUDUButton});
    press(left);
    // The press loses its focus midway, so no release is noted for it. The button must still
    // regain its size and accept the next tap.
    app.touchManager.clearAllFocus();
    lift(nowhere);
    EXPECT_DOUBLE_EQ(button.xScale(), 1);
    tap(left);
    EXPECT_EQ(takeNotes(), (Notes{"a press", "a press", "a release"}));
}

TEST_F(Buttons, OlderButtonsAnswerOneFingerAtATime) {
    addButton("a", left, {.toolkit = Toolkit::Older});
    addButton("b", right, {.toolkit = Toolkit::Older});
    press(left, 1);
    // Ignored while finger 1 holds a, so neither this press nor its lift leaves a note; b responds
    // once a has been let go.
    press(right, 2);
    lift(left, 1);
    lift(right, 2);
    drag(right, nowhere);
    EXPECT_EQ(takeNotes(), (Notes{"a press", "a release", "b press", "b releasedOut"}));
}

TEST_F(Buttons, AnOlderButtonWhoseReleaseIsWithheldDoesNotStayPressed) {
    UiButton& a = addButton("a", left, {.toolkit = Toolkit::Older, .overImage = picture});
    addButton("b", right);
    press(left, 1);
    EXPECT_TRUE(a.overLook()->isVisible());
    press(right, 2);
    press(right, 3);
    lift(left, 1);
    // No release is reported for a, but its pressed picture must go all the same, or it would stay
    // up with no finger on it.
    EXPECT_FALSE(a.overLook()->isVisible());
    EXPECT_EQ(takeNotes(), (Notes{"a press", "b press", "b press"}));
}

TEST_F(Buttons, AStoppedOlderButtonLetsTheTouchThroughAndANewerOneSwallowsIt) {
    addButton("under", left);
    // The later button lies on top. Stopped, the older one is passed over and the touch reaches
    // "under"; the newer one takes the touch and reports nothing.
    setStopReceiveTouchEvent(addButton("older", left, {.toolkit = Toolkit::Older}), true);
    tap(left);
    EXPECT_EQ(takeNotes(), (Notes{"under press", "under release"}));
    setStopReceiveTouchEvent(addButton("newer", left), true);
    tap(left);
    EXPECT_EQ(takeNotes(), Notes{});
}

TEST_F(Buttons, TheTouchSquareWidensASmallImage) {
    addButton("square", left, {.defaultScale = 0.1});
    addButton("bare", right, {.normalTouchBounds = true, .defaultScale = 0.1});
    // 90 units from the centre is outside a picture drawn at a tenth of its size, but inside the
    // widened square. With `normalTouchBounds` the same offset misses.
    tap(left + Vec2{90, 0});
    tap(right + Vec2{90, 0});
    EXPECT_EQ(takeNotes(), (Notes{"square press", "square release"}));
}

TEST_F(Buttons, AnyButtonMayRemoveItselfWhenReleased) {
    for (ButtonOptions options : {ButtonOptions{.toolkit = Toolkit::Older}, {}, {.type = ButtonType::RUDUButton}}) {
        options.defaultImage = picture;
        options.position = left;
        // The button is destroyed inside its own release callback, so the code that called it must
        // not use it afterwards. The handle turns false, and the touch count below shows that no
        // touch is left recorded for it.
        options.onEvent = pressAndRelease({}, [](const ButtonEvent& event) { event.target.removeSelf(); });
        const Handle button = newButton(app, stage, options);
        tap(left);
        EXPECT_FALSE(button);
    }
    EXPECT_EQ(app.touchRecord.getAllTouchCount(), 0u);
}

TEST_F(Buttons, ASwitchAdvancesOnReleaseAndGoingBackEndsAPress) {
    for (const Toolkit toolkit : {Toolkit::Older, Toolkit::Newer}) {
        SwitchButton& toggle = newSwitchButton(app, stage,
                                               {.toolkit = toolkit,
                                                .faces = {{.defaultImage = picture, .onEvent = notingPhases("1")},
                                                          {.defaultList = {{picture}}, .onEvent = notingPhases("2")}}});
        toggle.setPosition(left);
        tap(left);
        tap(left);
        // The switch does not wrap: the first tap goes from face 1 to face 2, and the second
        // releases face 2 and stays there.
        EXPECT_EQ(toggle.curIdx(), 2);
        press(left);
        // The face under the finger is taken away during the press, so the lift reports neither
        // face.
        toggle.switchBack();
        lift(left);
        EXPECT_EQ(toggle.curIdx(), 1);
        EXPECT_EQ(takeNotes(), (Notes{"1 press", "1 release", "2 press", "2 release", "2 press"}));
        toggle.removeSelf();
    }
}

TEST_F(Buttons, ConfirmingTakesTwoReleasesWithinItsTime) {
    SoundManager sndMgr(app);
    TimerManager timerMgr(app);
    SwitchButton& go = newNeedToConfirmButton(
        app, sndMgr, timerMgr, stage, {.img = picture, .imgConfirm = picture, .onRelease = noting("confirmed")});
    go.setPosition(left);
    tap(left);
    EXPECT_LT(go.face(2).xScale(), 0.5);
    wait(4600ms);
    // The first tap's time has run out, so this one counts as a new first release. The tap one
    // second later therefore confirms.
    tap(left);
    EXPECT_EQ(takeNotes(), Notes{});
    wait(1s);
    tap(left);
    EXPECT_EQ(takeNotes(), Notes{"confirmed"});
    go.removeSelf();
    // Runs on after the removal, so that a timeout still pending would fire with the button gone.
    wait(4s);
}

TEST_F(Buttons, ABarChoosesOnTouchDown) {
    const auto entry = [&](Vec2 position, bool selected) {
        return BarEntry::Options{position, picture, picture, selected,
                                 [this](BarEntry& chosen) { note(std::to_string(chosen.id())); }};
    };
    ButtonBar& bar = newButtonBar(app, stage, {.entries = {entry(left, true), entry(right, false)}});
    // The selection is checked before the finger lifts.
    press(right);
    EXPECT_FALSE(bar.entry(1).selected());
    EXPECT_TRUE(bar.entry(2).selected());
    lift(right);
    bar.resetTableView();
    EXPECT_TRUE(bar.entry(1).selected());
    bar.selectAgain();
    // The first note comes from building the bar with entry 1 selected. Resetting puts the
    // selection back on entry 1, and `selectAgain` ends on entry 2, the one the finger chose.
    EXPECT_EQ(takeNotes(), (Notes{"1", "2", "1", "2"}));
}

TEST_F(Buttons, ALabelStaysAlignedWhenItsTextChanges) {
    Label& label = newLabel(stage, {.bounds = {100, 50, 400, 90}, .text = "a", .align = Label::Align::Right});
    // The longer text has to grow to the left, as its right edge stays at 400.
    label.setText("a longer text");
    EXPECT_NEAR(label.contentBounds().xMax, 400, 1e-6);
    EXPECT_NEAR(label.contentBounds().yMin, 50, 1e-6);
}

}  // namespace
}  // namespace tw::test
