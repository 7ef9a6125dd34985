/*
 * Builds small trees of groups and touch areas on the fixture's stage and checks their geometry,
 * their requests for a new frame, their order and above all their removal. Removal is followed
 * through finalize listeners, detached attachments, handles and the stage's object count. Two
 * tests remove an object from within its own callback, so its memory must outlast that call.
 */
#include "support/engine_test.h"

namespace tw::test {
namespace {

using testing::ElementsAre;
using DisplayTree = EngineTest;

class Marker : public Attachment {
public:
    Marker(DisplayObject& object, int& detached) : Attachment(object), detached_(detached) {}

private:
    void onDetach() override { ++detached_; }

    int& detached_;
};

TEST_F(DisplayTree, BoundsFollowEveryAncestorAndCountHiddenChildren) {
    auto& group = stage.add<Group>();
    group.setPosition({100, 100});
    group.setScale(2);
    group.setRotation(90);
    auto& box = group.add<TouchArea>(Size{40, 20});
    box.setAnchor({0, 0});
    box.setVisible(false);
    group.add<Group>().setX(1000);

    // The box's middle (20, 10) is doubled to (40, 20), turned by 90 degrees to (-20, 40) and
    // moved by 100 each way to (80, 140); the empty group at x 1000 adds nothing.
    EXPECT_THAT(group.contentBounds().center(), IsAt(80, 140));
    EXPECT_NEAR(group.contentWidth(), 40, 1e-9);
    EXPECT_EQ(group.size(), (Size{40, 20}));
    EXPECT_THAT(box.contentToLocal({80, 140}), IsAt(20, 10));
}

TEST_F(DisplayTree, OnlyWhatShowsAsksForAFrame) {
    auto& shown = stage.add<Group>();
    auto& hidden = shown.add<Group>();
    auto& inside = hidden.add<TouchArea>(Size{10, 10});
    auto& moving = hidden.add<TouchArea>(Size{10, 10});
    hidden.setVisible(false);
    const auto asksForFrame = [&](const Callback& change) {
        stage.markDrawn();
        change();
        return stage.needsRedraw();
    };

    EXPECT_FALSE(asksForFrame([&] { inside.setPosition({5, 5}), inside.setScale(2), inside.setAlpha(0.5); }));
    EXPECT_FALSE(asksForFrame([&] { inside.removeSelf(); }));
    // Leaving a hidden group for a shown one changes the picture, and so does the way back.
    EXPECT_TRUE(asksForFrame([&] { shown.insert(0, moving); }));
    EXPECT_TRUE(asksForFrame([&] { hidden.insert(0, moving); }));
    EXPECT_TRUE(asksForFrame([&] { shown.setX(1); }));
    EXPECT_TRUE(asksForFrame([&] { hidden.setVisible(true); }));
    EXPECT_TRUE(asksForFrame([&] { hidden.setAlpha(0); }));
    // At alpha 0 the group no longer shows, so turning it needs no frame, though its visible flag
    // is still set.
    EXPECT_FALSE(asksForFrame([&] { hidden.setRotation(10); }));
    EXPECT_TRUE(asksForFrame([&] { hidden.setAlpha(1); }));
    EXPECT_TRUE(asksForFrame([&] { hidden.setRotation(20); }));
}

TEST_F(DisplayTree, InsertingReordersAndRefusesCycles) {
    auto& group = stage.add<Group>();
    auto& a = group.add<Group>();
    auto& b = group.add<Group>();
    auto& c = group.add<Group>();
    a.toFront();
    c.toBack();
    // From a, b, c the calls give b, c, a and then c, b, a, the last being in front.
    EXPECT_THAT(group.children(), ElementsAre(&c, &b, &a));
    EXPECT_THROW(a.insert(group), Error);
}

TEST_F(DisplayTree, RemovalFinalizesEachDescendantOnceEvenWhenAListenerRemovesAnAncestor) {
    const size_t before = stage.objectCount();
    auto& outer = stage.add<Group>();
    auto& inner = outer.add<Group>();
    auto& leaf = inner.add<TouchArea>(Size{1, 1});
    const Handle handle(leaf);
    std::string order;
    int detached = 0;
    leaf.attach<Marker>(detached);
    outer.finalize.add([&] { order += "o"; });
    leaf.finalize.add([&] { order += "l"; });
    inner.finalize.add([&] {
        order += "i";
        inner.removeSelf();
        outer.removeSelf();
    });

    inner.removeSelf();
    leaf.removeSelf();
    // Removing inner runs its listener, whose removal of outer reaches the leaf as well; the later
    // calls find everything finalized and add no second letter.
    EXPECT_EQ(order, "iol");
    EXPECT_EQ(detached, 1);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->setX(1), Error);
    EXPECT_EQ(stage.objectCount(), before);
}

TEST_F(DisplayTree, AConstructorThatThrowsLeavesNothingBehind) {
    struct Broken : Group {
        Broken(Parent parent, int& detached) : Group(parent) {
            attach<Marker>(detached);
            add<Group>().attach<Marker>(detached);
            fail("broken");
        }
    };
    const size_t before = stage.objectCount();
    int detached = 0;
    EXPECT_THROW(stage.add<Broken>(detached), Error);
    EXPECT_EQ(stage.objectCount(), before);
    // One for the object under construction, one for the child it had already added.
    EXPECT_EQ(detached, 2);
}

TEST_F(DisplayTree, APopupMayRemoveItselfInItsOwnTouchTimerOrTween) {
    struct Popup : Group {
        explicit Popup(Parent parent) : Group(parent) { add<TouchArea>(Size{100, 100}); }
        void close() {
            removeSelf();
            // A string of this length keeps its text on the heap, so writing to it here needs the
            // object to be still whole after its removal.
            farewell.push_back('!');
        }
        std::string farewell = std::string(100, '.');
    };
    const Handle touched(stage.add<Popup>());
    touched->touch.add([popup = touched.get()](const TouchEvent&) { return popup->close(), true; });
    tap({0, 0});
    const Handle timed(stage.add<Popup>());
    // The timer repeats, and whileAlive keeps later rounds from calling through the plain pointer.
    engine.timers.every(1ms, timed->whileAlive([popup = timed.get()] { popup->close(); }));
    const Handle tweened(stage.add<Popup>());
    engine.tweens.to(*tweened, {.x = 1,
                                .onProgress = [popup = tweened.get()](double) { popup->close(); },
                                .onComplete = [] { fail("completed after its object was removed"); }});
    wait(1s);
    EXPECT_FALSE(touched || timed || tweened);
}

}  // namespace
}  // namespace tw::test
