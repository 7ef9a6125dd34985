/*
 * Checks when signal handlers and shared services go away. Handlers and destructors write to
 * locals of the test, so the final value shows what ran and in which order.
 */
#include "frame/signal.h"

#include <gtest/gtest.h>

#include "frame/services.h"

namespace tw::test {
namespace {

TEST(Signals, AOneShotHandlerIsGoneBeforeItRuns) {
    Signal<int> signals;
    int sum = 0;
    signals.registerOnce("go", [&](int n) {
        sum += n;
        // Were the handler still registered here, it would call itself again and add 100; the sum
        // stays 1.
        signals.emit("go", 100);
    });
    signals.registerOnce("go", [&](int) { sum = -1; }).disconnect();
    signals.emit("go", 1);
    EXPECT_EQ(sum, 1);
    EXPECT_FALSE(signals.hasRegistered("go"));
}

TEST(Signals, EmptyingDoesNotStopTheEmissionUnderWay) {
    Signal<> signals;
    int calls = 0;
    // The second handler still runs in this emission, but the next one finds no handlers, so the
    // count ends at 1.
    signals.registerHandler("go", [&] { signals.clear_all(); });
    signals.registerHandler("go", [&] { ++calls; });
    signals.emit("go");
    signals.emit("go");
    EXPECT_EQ(calls, 1);
}

TEST(Signals, PatternsMatchAnywhereUnlessAnchored) {
    Signal<> signals;
    std::string heard;
    for (const char* name : {"on_a_load", "on_b_load", "on_load_c"}) {
        // The fourth character tells the names apart: a, b, and l for on_load_c, which the
        // anchored pattern skips.
        signals.registerHandler(name, [&, name] { heard += name[3]; });
    }
    signals.clear_pattern(Pattern("_b_"));
    signals.emit_pattern(Pattern("_load$"));
    EXPECT_EQ(heard, "a");
}

struct Inner {
    Inner(Services&, std::string& trace) : trace(trace) { trace += "+inner"; }
    ~Inner() { trace += "-inner"; }
    std::string& trace;
};

struct Outer {
    Outer(Services& services, std::string& trace) : inner(services.get<Inner>(services, trace)) {}
    // This uses Inner, which therefore has to be destroyed after Outer, although Outer was asked
    // for first.
    ~Outer() { inner.trace += "-outer"; }
    Inner& inner;
};

TEST(SharedServices, AreMadeOnceAndOutliveTheirUsers) {
    std::string trace;
    Services services;
    services.get<Outer>(services, trace);
    services.get<Inner>(services, trace);
    services.clear();
    EXPECT_EQ(trace, "+inner-outer-inner");
}

}  // namespace
}  // namespace tw::test
