#include "Platform/Audio/PipeWire/IO/IOProcSlot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace lq::pipewire {
namespace {

/// Waits for a condition that another thread makes true.
template <typename Condition>
void waitUntil(Condition&& condition) {
    while (!condition())
        std::this_thread::yield();
}

TEST(IOProcSlotRace, StopReturnsOnlyOnceTheAudioThreadIsOutAndItEntersNoMoreUntilTheNextStart) {
    constexpr int rounds = 3000;
    // The test's own counters order nothing between the threads, so that only the slot's hand-off can make what the
    // audio thread wrote in it visible to the main thread.
    constexpr auto relaxed = std::memory_order_relaxed;
    IOProcSlot slot;
    // Written only in the slot, and so read by the main thread only after `stop`.
    int heardRound = 0;
    std::atomic<bool> isInside = false;
    std::atomic<std::uint64_t> entries = 0;
    std::atomic<std::uint64_t> attempts = 0;
    std::atomic<bool> isStopping = false;

    const std::jthread audioThread{[&](const std::stop_token& token) {
        while (!token.stop_requested()) {
            slot.ifStarted([&](const IOProc& proc) {
                isInside.store(true, relaxed);
                entries.fetch_add(1, relaxed);
                proc({});
                isInside.store(false, relaxed);
            });
            // Released, so that the entries counted before it are seen with it.
            attempts.fetch_add(1, std::memory_order_release);
            // As a real audio thread waits for its next cycle, and lets the main thread run on a machine of one core.
            std::this_thread::yield();
        }
    }};

    for (int round = 1; round <= rounds; ++round) {
        // The IOProc of the round before is destroyed here, where the audio thread must not be using it.
        (void)slot.exchange([&, round](const IOCycle&) {
            heardRound = round;
            // In every other round the call is still under way when `stop` begins, most of the time.
            if (round % 2 == 0) {
                waitUntil([&] { return isStopping.load(); });
                for (int turn = 0; turn < 2000; ++turn)
                    (void)isStopping.load(relaxed);
            }
        });
        isStopping = false;
        const std::uint64_t entriesBefore = entries.load(relaxed);
        slot.start();
        waitUntil([&] { return entries.load(relaxed) > entriesBefore; });
        isStopping = true;
        slot.stop();

        // Before anything else reads the slot's state, which would order the audio thread's writes before this too.
        ASSERT_EQ(heardRound, round);
        ASSERT_FALSE(isInside.load(relaxed)) << "round " << round;
        ASSERT_FALSE(slot.isStarted());
        // An attempt that began before `stop` returned may still end; the one after it began later.
        const std::uint64_t stoppedAt = entries.load(relaxed);
        const std::uint64_t attemptsAtStop = attempts.load(relaxed);
        waitUntil([&] { return attempts.load(std::memory_order_acquire) >= attemptsAtStop + 2; });
        ASSERT_EQ(entries.load(relaxed), stoppedAt) << "round " << round;
    }
}

}  // namespace
}  // namespace lq::pipewire
