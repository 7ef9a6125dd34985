/*
 * Lets an object, its popup or its whole scene be removed from inside a touch, timer, tween or
 * collision callback, in all twelve pairings. The scene's create calls back into the fixture,
 * which fills the view and keeps raw pointers to the crate and the popup. A test sets off one cue,
 * lets time pass, and then checks handles, counters and physics bodies to see what went and what
 * stayed.
 */
#include "runtime/physics/physics_test.h"

namespace tw::test {
namespace {

/// What takes itself away: a crate, the popup that holds it, or the scene around both.
enum class Leaver { Object, Popup, Scene };
/// Whose callback it does it in.
enum class Cue { Touch, Timer, Tween, Collision };

constexpr Vec2 cratePlace{400, 300};

/// Keeps using its own memory after it has been removed, as a callback may.
struct Crate : TouchArea {
    explicit Crate(Parent parent) : TouchArea(parent, Bounds::around(cratePlace, {60, 60})) {}
    // A hundred characters do not fit into the small buffer of the common std::string versions, so
    // the text lives on the heap, where a memory checker can notice a use after destruction.
    std::string farewell = std::string(100, '.');
};

class SelfRemoval : public PhysicsTest, public testing::WithParamInterface<std::tuple<Leaver, Cue>> {
protected:
    /// Its view holds a floor and a popup with the crate in it.
    struct Yard : Scene {
        explicit Yard(SelfRemoval& test) : test(test) {}
        void create() override { test.furnish(view()); }
        SelfRemoval& test;
    };

    SelfRemoval() {
        engine.scenes.add("yard", [this] { return std::make_unique<Yard>(*this); });
        engine.scenes.add("elsewhere", [] { return std::make_unique<Scene>(); });
        engine.scenes.gotoScene("yard");
    }
    // The crate's finalize handler counts in a member of this class, so the scene is torn down
    // while that member still exists.
    ~SelfRemoval() override { engine.scenes.clear(); }

    void furnish(Group& view) {
        // The floor belongs to the view and not to the popup, so its body outlives the removal of
        // either crate or popup.
        auto& ground = view.add<TouchArea>(Bounds::around({400, 430}, {2000, 60}));
        physics.addBody(ground, BodyType::Static, {.bounce = 0});
        popup = &view.add<Group>();
        popup->add<TouchArea>(Bounds::around({400, 200}, {300, 300}));
        crate = &popup->add<Crate>();
        physics.addBody(*crate, BodyType::Dynamic, {.bounce = 0});
        crate->finalize.add([this] { ++finalized; });
    }

    /// Called from inside the cue's callback.
    void leave() {
        ++heard;
        switch (std::get<Leaver>(GetParam())) {
            case Leaver::Object: crate->removeSelf(); break;
            case Leaver::Popup: popup->removeSelf(); break;
            case Leaver::Scene: engine.scenes.gotoScene("elsewhere"); break;
        }
        // Both objects may already be removed here, yet their memory has to last until the
        // callback returns.
        crate->farewell.push_back('!');
        popup->numChildren();
    }

    /// Sets the cue off on the crate.
    void cue() {
        switch (std::get<Cue>(GetParam())) {
            case Cue::Touch:
                crate->touch.add([this](const TouchEvent&) { return leave(), true; });
                tap(cratePlace);
                break;
            // The timer repeats; without whileAlive it would go on calling leave after the crate
            // is gone.
            case Cue::Timer: engine.timers.every(1ms, crate->whileAlive([this] { leave(); })); break;
            case Cue::Tween:
                // Progress would be reported again at the next step if the removal did not end the
                // tween, and `heard` would pass 1.
                engine.tweens.to(*crate, {.x = 500,
                                          .onProgress = [this](double) { leave(); },
                                          .onComplete = [] { fail("completed after its object was removed"); }});
                break;
            case Cue::Collision:
                collisionsOf(*crate).add([this](const Collision& hit) {
                    if (hit.phase == CollisionPhase::Began) leave();
                });
                break;
        }
    }

    Crate* crate = nullptr;
    Group* popup = nullptr;
    int heard = 0;
    int finalized = 0;
};

TEST_P(SelfRemoval, TakesEffectAtOnceAndOnlyOnce) {
    const Handle<Group> view(engine.scenes.current()->view());
    const Handle<Crate> crateLeft(crate);
    const Handle<Group> popupLeft(popup);
    cue();
    wait(1s);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(finalized, 1);
    EXPECT_FALSE(crateLeft);

    const Leaver leaver = std::get<Leaver>(GetParam());
    EXPECT_EQ(static_cast<bool>(popupLeft), leaver == Leaver::Object);
    EXPECT_EQ(static_cast<bool>(view), leaver != Leaver::Scene);
    EXPECT_EQ(engine.scenes.currentName(), leaver == Leaver::Scene ? "elsewhere" : "yard");
    // There were two bodies: leaving the scene takes both, the other cases take the crate's and
    // leave the floor's.
    EXPECT_EQ(physics.bodyCount(), leaver == Leaver::Scene ? 0 : 1);

    // What is left goes on as before, and a scene that was left can be visited again.
    tap(cratePlace);
    // Reopening runs furnish again, which makes two new bodies and a crate without a cue, so
    // `heard` stays at 1.
    engine.scenes.gotoScene("yard");
    wait(1s);
    EXPECT_EQ(physics.bodyCount(), 2);
    EXPECT_EQ(heard, 1);
}

// Builds names such as ObjectInTouch. The arrays are indexed by enum value, so they must keep the
// order of Leaver and Cue.
std::string caseName(const testing::TestParamInfo<SelfRemoval::ParamType>& info) {
    constexpr std::array leavers{"Object", "Popup", "Scene"};
    constexpr std::array cues{"Touch", "Timer", "Tween", "Collision"};
    const auto [leaver, cue] = info.param;
    return fmt::format("{}In{}", leavers.at(static_cast<size_t>(leaver)), cues.at(static_cast<size_t>(cue)));
}

INSTANTIATE_TEST_SUITE_P(Everywhere, SelfRemoval,
                         testing::Combine(testing::Values(Leaver::Object, Leaver::Popup, Leaver::Scene),
                                          testing::Values(Cue::Touch, Cue::Timer, Cue::Tween, Cue::Collision)),
                         caseName);

}  // namespace
}  // namespace tw::test
