/*
 * Checks two behaviour tree implementations. The first is an interpreter that looks up named
 * functions in an object and evaluates a tree in one go. The second ticks a tree of nodes whose
 * work may last several frames, so its tests count frames as well as outcomes. They share a string
 * that functions write to, which shows the order of calls, and a library that remembers the
 * current state from one walker to the next.
 */
#include "lab/behaviour_trees/composites.h"
#include "lab/behaviour_trees/decorators.h"
#include "lab/behaviour_trees/sample_tree.h"
#include "support/app_test.h"

namespace tw::test {
namespace {

namespace BT = lab::BT;
namespace co = lab::btco2;
using co::make;
using co::Outcome;
using testing::ElementsAre;

/// What the sample tree calls for somebody in that state.
std::string callsOfSample(bool hasMoney, bool sleepy) {
    std::string calls;
    BT::Object object{{"HasMoney", [=] { return hasMoney; }}, {"Sleepy", [=] { return sleepy; }}};
    for (const std::string name : {"BuySugar", "BuyCar", "Rest", "GoHome"}) {
        // Appending leaves the string non-empty, so each recorder answers false; the expected
        // calls show that BuyCar still follows BuySugar.
        object[name] = [&calls, name] { return (calls += name).empty(); };
    }
    BT::run(BT::sampleTree(), object);
    return calls;
}

TEST(Interpreter, TakesTheFirstBranchThatHolds) {
    EXPECT_EQ(callsOfSample(true, true), "BuySugarBuyCar");
    EXPECT_EQ(callsOfSample(false, true), "Rest");
    EXPECT_EQ(callsOfSample(false, false), "GoHome");

    std::vector<std::string> lines;
    BT::runPrintTest([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(lines, std::vector<std::string>(20, "go home"));
}

TEST(Interpreter, EdgeCasesAndErrors) {
    using enum BT::Node::Type;
    const BT::Object object{{"yes", [] { return true; }}};
    EXPECT_FALSE(BT::evaluate({Selector}, object));
    EXPECT_TRUE(BT::evaluate({Sequence}, object));
    // The child alone would be false, so a filter's answer comes from its condition.
    EXPECT_TRUE(BT::evaluate({.type = Filter, .func = "yes", .children = {{Selector}}}, object));
    EXPECT_THROW(BT::evaluate({.type = Condition, .name = "missing"}, object), Error);
    EXPECT_THROW(BT::evaluate({Start}, object), Error);
    // An unknown node type is reported through the result and not thrown, unlike the errors of
    // evaluation above.
    EXPECT_FALSE(BT::parseTree(R"({"nodes": [{"type": "Start", "children": [{"type": "Loop"}]}]})"));
}

using W = co::TreeWalker<std::string, char>;

// Functions given to nodes may take none, some or all of the text, the walker and the node's mark,
// and may return nothing.
const auto yes = [] { return true; };
const auto no = [] { return false; };
const auto silent = [] {};
const auto broken = []() -> bool { fail("broken"); };

class CoroutineTree : public AppTest {
protected:
    /// Its outcome, and how many frames it was running first.
    std::pair<Outcome, int> finish(std::unique_ptr<co::Node<W>> root) {
        // The walker is new each time, but the diary and the library belong to the fixture and
        // carry over between calls.
        W walker(library, "test", diary, std::move(root));
        int frames = 0;
        // Each unfinished tick is followed by one frame, so a tree that ends at once reports zero.
        // The limit stops a tree that never finishes, which then reports that it is still running.
        for (; walker.logic->Tick(walker) == Outcome::Running && frames < 100; ++frames) step();
        return {walker.logic->lastStatus(), frames};
    }

    co::Library<W> library{app};
    std::string diary;
};

TEST_F(CoroutineTree, EachKindEndsAsItShould) {
    using enum Outcome;
    // A function that returns nothing or throws does not end a sequence, and two rows further down
    // neither makes a selector succeed.
    EXPECT_EQ(finish(make<co::Sequence<W>>(silent, broken, yes)), std::pair(Success, 0));
    // 500ms are 30 frames, and the failure after them keeps the second sleep from starting.
    EXPECT_EQ(finish(make<co::Sequence<W>>(co::Sleep<W>(500ms), no, co::Sleep<W>(1s))), std::pair(Failure, 30));
    EXPECT_EQ(finish(make<co::PrioritySelector<W>>(silent, broken, no)), std::pair(Failure, 0));
    // The order is random, but the refusals cost no frames, so the result is three frames in any
    // order.
    EXPECT_EQ(finish(make<co::RandomSelector<W>>(no, co::Sleep<W>(50ms), no)), std::pair(Success, 3));
    EXPECT_EQ(finish(co::SimpleSequence<W>({}, no)), std::pair(Failure, 0));
    EXPECT_EQ(finish(make<co::Filter<W>>(yes, broken)), std::pair(Outcome::Error, 0));
    EXPECT_EQ(finish(make<co::Decorator<W>>(no, yes)), std::pair(Failure, 0));
    EXPECT_EQ(finish(make<co::DecoratorContinue<W>>(no, no)), std::pair(Success, 0));
    // With no time left, a wait whose condition does not hold fails, while the continuing kind on
    // the next line succeeds without running its child.
    EXPECT_EQ(finish(make<co::Wait<W>>(broken, yes, 0ms)), std::pair(Failure, 0));
    EXPECT_EQ(finish(make<co::WaitContinue<W>>(broken, no, 0ms)), std::pair(Success, 0));
    // The condition is asked once a tick and holds the third time, after two running frames.
    EXPECT_EQ(finish(make<co::Wait<W>>([asked = 0]() mutable { return ++asked == 3; }, yes, 1s)),
              std::pair(Success, 2));
    EXPECT_EQ(finish(make<co::RepeatUntil<W>>(no, yes, 100ms)), std::pair(Failure, 6));
    // This relies on the diary being empty here, as no function earlier in this test writes to it.
    EXPECT_EQ(finish(make<co::RepeatUntil<W>>([](std::string& text) { return text == "xx"; },
                                              [](std::string& text) { text += 'x'; }, 1s)),
              std::pair(Success, 2));
}

TEST_F(CoroutineTree, AFunctionGoesOnWhereItStoppedAndTheTreeThenRestarts) {
    const auto slow = [](std::string& text, W&, const char& mark) -> co::Routine {
        text += mark;
        co_await co::nextTick;
        text += '2';
        co_return true;
    };
    W walker(library, "test", diary,
             make<co::Sequence<W>>(make<co::Action<W>>(slow, '1'), [](std::string& text) { text += '3'; }));
    std::vector<std::string> ticks;
    for (int tick = 0; tick < 3; ++tick) {
        walker.Tick();
        // Emptying the diary after each tick shows what that tick alone wrote. The second resumes
        // after the await and goes on to the next child, and the third begins the finished tree
        // again.
        ticks.push_back(std::exchange(diary, {}));
    }
    EXPECT_THAT(ticks, ElementsAre("1", "23", "1"));
}

TEST_F(CoroutineTree, AStateStartsAndExitsOnlyWhenTheCurrentOneChanges) {
    const auto writing = [](const char* word, bool answer) {
        return [=](std::string& text, W&, char mark) {
            text += fmt::format("{}{} ", word, mark);
            return answer;
        };
    };
    const auto state = std::make_shared<co::State<W>>();
    // A state without its functions is refused when the node is made, so they are filled in before
    // the nodes below.
    EXPECT_THROW(co::StateAction<W>{state}, Error);
    *state = {writing("start", false), writing("tick", true), writing("exit", true), [this] { diary += "destroy"; }};

    // The first visit runs the start function, which answers false; the second finds the state
    // current and runs its tick, which answers true.
    EXPECT_EQ(finish(make<co::StateAction<W>>(state, 'a')).first, Outcome::Failure);
    EXPECT_EQ(finish(make<co::StateAction<W>>(state, 'b')).first, Outcome::Success);
    // A condition leaves the current state alone, while the plain action after it makes the state
    // exit, so the next visit starts it again.
    finish(make<co::Condition<W>>(yes, 'c'));
    finish(make<co::Action<W>>(yes, 'd'));
    finish(make<co::StateAction<W>>(state, 'e'));
    library.Destroy();
    // The second call adds nothing, as the diary's single "destroy" shows.
    library.Destroy();
    EXPECT_EQ(diary, "starta tickb exitd starte destroy");
}

}  // namespace

}  // namespace tw::test
