/*
 * Checks which listeners an emit still calls when the calls themselves disconnect others, add new
 * ones or destroy the whole list.
 */
#include "runtime/base/listeners.h"

#include <string>

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(Listeners, SurviveChangesDuringAnEmit) {
    Listeners<void()> listeners;
    std::string calls;
    Connection second;
    Connection first = listeners.add([&] {
        calls += "a";
        first.disconnect();
        second.disconnect();
        listeners.add([&] { calls += "d"; });
    });
    second = listeners.add([&] { calls += "b"; });
    listeners.add([&] { calls += "c"; });

    // The first emit gives "ac": b was cut off before its turn, and d, added meanwhile, waits for
    // the second, which gives "cd".
    listeners.emit();
    listeners.emit();
    EXPECT_EQ(calls, "accd");
}

TEST(Listeners, MayBeDestroyedByOneOfThem) {
    auto listeners = std::make_unique<Listeners<bool()>>();
    listeners->add([&] {
        listeners.reset();
        return true;
    });
    listeners->add([]() -> bool { fail("called after its list was destroyed"); });
    EXPECT_TRUE(listeners->emit());
}

TEST(Listeners, EndWithTheirOwnerOrSubscription) {
    Listeners<void()> listeners;
    int calls = 0;
    {
        const Tracked owner;
        listeners.add(owner, [&] { ++calls; });
        Subscription subscription = listeners.add([&] { calls += 100; });
        // Assigning drops the subscription held so far, so the first emit adds 1 and 10, the
        // second nothing.
        subscription = listeners.add([&] { calls += 10; });
        listeners.emit();
    }
    listeners.emit();
    EXPECT_EQ(calls, 11);
    EXPECT_TRUE(listeners.empty());
}

}  // namespace
}  // namespace tw
