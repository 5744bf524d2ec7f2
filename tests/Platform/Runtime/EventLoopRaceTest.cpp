#include "Platform/Runtime/EventLoop.h"
#include "Platform/Runtime/InBackground.h"

#include <gtest/gtest.h>
#include <poll.h>

namespace lq {
namespace {

bool becomesReadable(const EventLoop& loop, int milliseconds) {
    pollfd watched{.fd = loop.descriptor(), .events = POLLIN};
    return ::poll(&watched, 1, milliseconds) == 1;
}

TEST(EventLoop, NoPostFromAnotherThreadIsLeftWaiting) {
    constexpr int posts = 5000;
    EventLoop loop;
    int received = 0;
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
    EXPECT_FALSE(becomesReadable(loop, 0));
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
    EXPECT_EQ(ranOnMainThread, false);
}

}  // namespace
}  // namespace lq
