/*
 * Runs EventLoop against real threads and the real clock, to catch wake-ups that are lost or left
 * over. The tests poll the loop's descriptor and dispatch only once it is readable, so a lost
 * wake-up shows as a failed wait of a minute. Callbacks run inside dispatch on the test's thread,
 * which is why their counters need no lock.
 */
#include "Platform/Runtime/EventLoop.h"
#include "Platform/Runtime/InBackground.h"

#include <gtest/gtest.h>
#include <poll.h>

namespace lq {
namespace {

// False on a timeout or an error; a wait of 0 asks about the present state without blocking.
bool becomesReadable(const EventLoop& loop, int milliseconds) {
    pollfd watched{.fd = loop.descriptor(), .events = POLLIN};
    return ::poll(&watched, 1, milliseconds) == 1;
}

TEST(EventLoop, NoPostFromAnotherThreadIsLeftWaiting) {
    constexpr int posts = 5000;
    EventLoop loop;
    int received = 0;
    // Declared after the loop and the counter, so it is joined before they are destroyed, also
    // when an assertion returns early.
    const std::jthread poster([&] {
        for (int index = 0; index < posts; ++index)
            loop.post([&, index] { EXPECT_EQ(received++, index); });
    });
    while (received < posts) {
        ASSERT_TRUE(becomesReadable(loop, 60'000));
        loop.dispatch();
    }
}

TEST(EventLoop, ATimerWakesItOnceAndNotEarly) {
    EventLoop loop;
    const Instant start = loop.now();
    std::optional<Instant> firedAt;
    const Timer timer = loop.after(20ms, [&] { firedAt = loop.now(); });

    ASSERT_TRUE(becomesReadable(loop, 60'000));
    loop.dispatch();
    ASSERT_TRUE(firedAt);
    EXPECT_GE(*firedAt - start, 20ms);
    // A timer that has fired must not leave the descriptor readable, or a polling thread would
    // spin.
    EXPECT_FALSE(becomesReadable(loop, 0));
}

TEST(EventLoop, EveryRingFromAnotherThreadIsHeardAndNoneIsLeftWaiting) {
    constexpr int rings = 5000;
    EventLoop loop;
    const auto bell = std::make_shared<Doorbell>();
    std::atomic<int> rung = 0;
    int calls = 0;
    int heardUpTo = 0;
    const Subscription listening = loop.listen(bell, [&] {
        ++calls;
        // The count is raised before each ring, so the call that answers the last ring reads 5000
        // and ends the loop below.
        heardUpTo = rung.load();
    });
    std::jthread ringer([&] {
        for (int index = 0; index < rings; ++index) {
            rung.fetch_add(1);
            bell->ring();
        }
    });
    while (heardUpTo < rings) {
        ASSERT_TRUE(becomesReadable(loop, 60'000)) << "a ring after the last call went unheard";
        loop.dispatch();
    }
    // Rings that arrive before a turn merge into one call, so there may be fewer calls than rings
    // but not more.
    EXPECT_LE(calls, rings);
    EXPECT_FALSE(becomesReadable(loop, 0)) << "answered rings leave nothing to wake for";
}

TEST(EventLoop, ABellThatIsNoLongerListenedToWakesNothing) {
    EventLoop loop;
    const auto bell = std::make_shared<Doorbell>();
    int calls = 0;
    Subscription listening = loop.listen(bell, [&] { ++calls; });
    bell->ring();
    bell->ring();
    ASSERT_TRUE(becomesReadable(loop, 60'000));
    loop.dispatch();
    EXPECT_EQ(calls, 1) << "rings before the turn are one";

    listening.cancel();
    bell->ring();
    EXPECT_FALSE(becomesReadable(loop, 0));
    loop.dispatch();
    EXPECT_EQ(calls, 1);
}

Task<> askWorker(EventLoop& loop, std::optional<bool>& ranOnMainThread) {
    auto work = inBackground(loop, [&loop] { return loop.isMainThread(); });
    ranOnMainThread = co_await work;
    EXPECT_TRUE(loop.isMainThread());
}

TEST(EventLoop, BackgroundWorkLeavesTheMainThreadAndReturnsToIt) {
    EventLoop loop;
    std::optional<bool> ranOnMainThread;
    const Job job = loop.spawn(askWorker(loop, ranOnMainThread));
    ASSERT_TRUE(loop.runUntil([&] { return !job.isActive(); }, 60s));
    // An empty optional does not equal false, so this also fails if the work never reported.
    EXPECT_EQ(ranOnMainThread, false);
}

}  // namespace
}  // namespace lq
