/*
 * Checks which lifecycle calls a scene change makes and in what order. The factories build scenes
 * that write their name and the call into one shared string, and a test takes and empties that
 * string between steps. The fixture opens a and then clears the log, so a test reads just what its
 * own changes caused.
 */
#include "support/engine_test.h"

namespace tw::test {
namespace {

class Scenes : public EngineTest {
protected:
    struct Logged : Scene {
        Logged(Scenes& test, std::string name) : test(test), name(std::move(name)) {}

        void note(std::string_view event) { test.events += fmt::format("{}.{} ", name, event); }
        void create() override {
            note("create");
            view().add<TouchArea>(Size{100, 100}).touch.add([this](const TouchEvent&) {
                test.engine.scenes.gotoScene("b");
                return true;
            });
            if (name == "detour") test.engine.scenes.gotoScene("b");
        }
        void show(ScenePhase phase) override { note(phase == ScenePhase::Will ? "showing" : "shown"); }
        void hide(ScenePhase phase) override { note(phase == ScenePhase::Will ? "hiding" : "hidden"); }
        void destroy() override { note("destroy"); }

        Scenes& test;
        std::string name;
    };

    Scenes() {
        for (const char* name : {"a", "b", "detour"}) {
            engine.scenes.add(name, [this, name] { return std::make_unique<Logged>(*this, name); });
        }
        engine.scenes.gotoScene("a");
        events.clear();
    }
    // The scenes log into `events` from destroy, and a derived member dies before the base class
    // does, so they have to go here.
    ~Scenes() override { engine.scenes.clear(); }

    std::string takeEvents() { return std::exchange(events, {}); }

    std::string events;
};

TEST_F(Scenes, ASceneMayLeaveInsideItsOwnTouch) {
    const Handle oldView(engine.scenes.current()->view());
    press({0, 0});
    EXPECT_EQ(takeEvents(), "a.hiding a.hidden a.destroy b.create b.showing b.shown ");
    EXPECT_EQ(engine.scenes.previousName(), "a");
    EXPECT_FALSE(oldView);
}

TEST_F(Scenes, AnEffectKeepsTheOldViewAndBlocksTouchesUntilItEnds) {
    engine.scenes.gotoScene("b", {SceneEffect::Fade, 300ms});
    // Both views carry a touch area that asks for b, so a touch let through now would add calls to
    // the log.
    tap({0, 0});
    EXPECT_EQ(takeEvents(), "a.hiding b.create b.showing ");
    wait(300ms);
    EXPECT_EQ(takeEvents(), "a.hidden a.destroy b.shown ");
    EXPECT_EQ(engine.scenes.stage().numChildren(), 1);
}

TEST_F(Scenes, ReopeningDestroysFirstAndANewChangeCutsAnEffectShort) {
    engine.scenes.gotoScene("a", {SceneEffect::FromLeft, 300ms});
    EXPECT_EQ(takeEvents(), "a.hiding a.hidden a.destroy a.create a.showing ");
    // The effect that brings a in is still running; it ends early, so a.shown still comes before
    // a.hiding.
    engine.scenes.gotoScene("b");
    wait(1s);
    EXPECT_EQ(takeEvents(), "a.shown a.hiding a.hidden a.destroy b.create b.showing b.shown ");
}

TEST_F(Scenes, AChangeAskedForInCreateFollowsAndAnUnknownOneChangesNothing) {
    EXPECT_THROW(engine.scenes.gotoScene("nowhere"), Error);
    EXPECT_EQ(takeEvents(), "");
    engine.scenes.gotoScene("detour");
    EXPECT_EQ(engine.scenes.currentName(), "b");
    // The change asked for in create waits until detour is fully shown, so hide does not run on a
    // half-opened scene.
    EXPECT_THAT(takeEvents(), testing::HasSubstr("detour.shown detour.hiding"));
}

}  // namespace
}  // namespace tw::test
