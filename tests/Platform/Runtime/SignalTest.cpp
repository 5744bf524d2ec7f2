/*
 * Checks that observers can disconnect themselves and others, or destroy the signal, in the middle
 * of a call.
 */
#include "Platform/Runtime/Signal.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(Signal, ObserversMayLeaveOrDestroyItWhileBeingTold) {
    auto signal = std::make_unique<Signal<int>>();
    std::string trace;
    Subscription first;
    Subscription second;
    first = signal->connect([&](int) {
        first.cancel();
        second.cancel();
        trace += 'a';
    });
    second = signal->connect([&](int) { trace += 'b'; });
    const Subscription third = signal->connect([&](int round) {
        trace += 'c';
        if (round == 2)
            signal.reset();
    });
    const Subscription fourth = signal->connect([&](int) { trace += 'd'; });

    (*signal)(1);
    (*signal)(2);
    // Round 1 gives "acd", as the first observer removes itself and the second. Round 2 gives "c",
    // as the signal is gone before the fourth is told.
    EXPECT_EQ(trace, "acdc");
}

}  // namespace
}  // namespace lq
