/*
 * Checks timers, coroutine tasks and background work on a VirtualScheduler, whose clock moves when
 * a test moves it. Timers and tasks append marks to one shared trace, and the tests compare that
 * string to prove both what ran and in which order. A '~' in it marks the end of a coroutine
 * frame, which shows when a cancelled task was really torn down.
 */
#include "Platform/Runtime/InBackground.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

struct Scheduling : testing::Test {
    /// Notes when the frame that holds it is destroyed.
    struct Local {
        std::string& trace;
        ~Local() { trace += '~'; }
    };

    Task<int> answerAfter(Duration delay) {
        const Local local{trace};
        co_await scheduler.sleep(delay);
        co_return 42;
    }

    Task<> noteAnswer() { trace += std::to_string(co_await answerAfter(1s)); }

    // Assigning an empty Job drops the one that runs this very task. The frame has to outlive that
    // statement and end at the next point where it waits, or at StopIfCancelled if asked.
    Task<> cancelSelf(bool stopsAtOnce) {
        const Local local{trace};
        job = {};
        if (stopsAtOnce)
            co_await StopIfCancelled();
        trace += "on";
        co_await scheduler.sleep(0s);
        trace += "never";
    }

    Task<> noteWork() {
        auto work = inBackground(scheduler, [] { return std::string("done"); });
        trace += co_await work;
    }

    Timer note(Duration delay, char mark) {
        return scheduler.after(delay, [this, mark] { trace += mark; });
    }

    VirtualScheduler scheduler;
    std::string trace;
    Job job;
};

TEST_F(Scheduling, TimersFireByDeadlineThenArrivalUnlessDroppedOrReplaced) {
    const Timer late = note(2s, 'c');
    const Timer first = note(1s, 'a');
    const Timer second = note(1s, 'b');
    // The longest delay there is: added to the present time it must not wrap round to a deadline
    // in the past.
    const Timer forever = note(Duration::max(), 'x');
    (void)note(1s, 'x');
    Timer debounced = note(1s, 'x');
    // Assigning over the pending timer drops it, so its 'x' never appears and only the 'd' at 3s
    // does.
    debounced = note(3s, 'd');

    scheduler.advance(2s);
    EXPECT_EQ(trace, "abc");
    EXPECT_FALSE(late.isPending());
    EXPECT_TRUE(debounced.isPending());
    scheduler.advance(1s);
    EXPECT_EQ(trace, "abcd");
}

TEST_F(Scheduling, AJobRunsItsNestedTasksToTheEnd) {
    job = scheduler.spawn(noteAnswer());
    scheduler.advance(999ms);
    EXPECT_TRUE(job.isActive());
    scheduler.advance(1ms);
    // The inner task's frame ends before its answer reaches the outer one, so '~' precedes 42.
    EXPECT_EQ(trace, "~42");
    EXPECT_FALSE(job.isActive());
}

TEST_F(Scheduling, CancellingEndsATaskWhereItWaits) {
    job = scheduler.spawn(noteAnswer());
    job.cancel();
    scheduler.advance(2s);
    EXPECT_EQ(trace, "") << "it never started";

    job = scheduler.spawn(noteAnswer());
    scheduler.advance(500ms);
    job.cancel();
    scheduler.advance(2s);
    // The inner frame was destroyed in its sleep, and the outer task never got an answer to note.
    EXPECT_EQ(trace, "~");
}

TEST_F(Scheduling, ATaskMayDropItsOwnJob) {
    for (const auto& [stopsAtOnce, expected] : {std::pair{false, "on~"}, std::pair{true, "~"}}) {
        trace.clear();
        job = scheduler.spawn(cancelSelf(stopsAtOnce));
        scheduler.advance(1s);
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(Scheduling, BackgroundWorkReportsOnlyToATaskThatStillWaits) {
    scheduler.run(noteWork());
    EXPECT_EQ(trace, "done");
    EXPECT_THROW(scheduler.run(inBackground(scheduler, [] { throw std::range_error("no"); })), std::range_error);

    job = scheduler.spawn(noteWork());
    int turns = 0;
    // False at the first check and true at the second, so the job is cancelled after it has begun
    // but before it reports.
    scheduler.advanceUntil([&] { return turns++ == 1; });
    job.cancel();
    scheduler.advance(1s);
    EXPECT_EQ(trace, "done");
}

TEST_F(Scheduling, BlockingHoldsTurnsButNotHardwareAndSleepStopsOnlyUptime) {
    const Timer turn = note(1ms, 't');
    const Timer hardware = scheduler.hardwareAfter(2ms, [this] { trace += 'h'; });
    scheduler.blockFor(5ms);
    scheduler.runPending();
    // The hardware timer fires at 2ms during the block; the turn was due at 1ms but has to wait
    // until runPending.
    EXPECT_EQ(trace, "ht");

    const auto [before, uptimeBefore] = std::pair(scheduler.now(), scheduler.uptime());
    scheduler.suspendMachine(1h);
    EXPECT_EQ(scheduler.now() - before, 1h);
    EXPECT_EQ(scheduler.uptime() - uptimeBefore, 0s);
}

}  // namespace
}  // namespace lq
