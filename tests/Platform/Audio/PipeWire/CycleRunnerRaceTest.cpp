#include "Platform/Audio/PipeWire/IO/CycleRunner.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <thread>

namespace lq::pipewire {
namespace {

constexpr std::uint32_t frames = 128;
constexpr float tapSample = 0.5F;
constexpr float leftOver = -1;

template <typename Condition>
void waitUntil(Condition&& condition) {
    while (!condition())
        std::this_thread::yield();
}

/// In every third round the output is switched off, so its number must never be heard.
bool playsOutput(int round) {
    return round % 3 != 0;
}

/// What the IOProcs of all rounds saw, kept by the audio thread. The main thread reads it only while the runner is
/// stopped, so a call that outlived `stop` is a race that the thread sanitizer reports.
struct Calls {
    int lastRound = 0;
    int count = 0;
    int badInputs = 0;
    int sampleTimeJumps = 0;
    std::optional<double> nextSampleTime;
};

/// How far the IOProcs have come, for the main thread to wait on. Relaxed, so that it orders nothing between the
/// threads: only the runner's own hand-off may make what an IOProc wrote visible to the main thread.
struct Progress {
    std::atomic<int> round = 0;
    std::atomic<int> calls = 0;
    /// Set just before `stop`, which a call of every other round waits for, so that `stop` finds it under way.
    std::atomic<bool> isStopping = false;
};

bool holdsOnUntilStopped(int round) {
    return round % 2 == 0;
}

/// Plays its round's number on every channel.
IOProc roundProc(int round, Calls& calls, Progress& progress) {
    return [round, &calls, &progress](const IOCycle& io) {
        const bool inputIsWhole = io.input.size() == 1 && io.input.front().frameCount() == frames &&
                                  std::ranges::all_of(io.input.front().samples, [](float s) { return s == tapSample; });
        calls.badInputs += inputIsWhole ? 0 : 1;
        if (calls.nextSampleTime && io.sampleTime != calls.nextSampleTime)
            ++calls.sampleTimeJumps;
        calls.nextSampleTime = io.sampleTime.value_or(0) + frames;
        calls.lastRound = round;
        ++calls.count;
        std::ranges::fill(io.output.front().samples, static_cast<float>(round));
        progress.round.store(round, std::memory_order_relaxed);
        progress.calls.fetch_add(1, std::memory_order_relaxed);
        if (holdsOnUntilStopped(round))
            waitUntil([&] { return progress.isStopping.load(); });
    };
}

/// The graph's side: it runs a cycle after another on contiguous positions, with the rate changing now and then, and
/// checks what each cycle left in the output ports.
class AudioThread {
public:
    explicit AudioThread(CycleRunner& runner) : runner_(runner) {
        left_.fill(tapSample);
        right_.fill(tapSample);
        thread_ = std::jthread{[this](const std::stop_token& token) {
            while (!token.stop_requested()) {
                runCycle();
                // As the graph waits for its next cycle, and lets the main thread run on a machine of one core.
                std::this_thread::yield();
            }
        }};
    }

    /// Cycles that began after this call have ended once it returns.
    void waitForCycles(std::uint64_t count) const {
        const std::uint64_t target = cycles_ + count + 1;
        waitUntil([&] { return cycles_ >= target; });
    }
    void stop() { thread_ = {}; }

    /// Each cycle's output ports hold one round's sound on every channel, or silence; never what they held before,
    /// never a round that plays no output, and never an earlier round than one already heard.
    std::atomic<int> badCycles = 0;
    std::atomic<float> firstBadSample = 0;

private:
    void runCycle() {
        for (auto& channel : output_)
            channel.fill(leftOver);
        const std::array<float*, 2> inputs{left_.data(), right_.data()};
        const std::array<float*, 2> outputs{output_[0].data(), output_[1].data()};
        const std::uint32_t rate = (cycles_ / 1000) % 2 == 0 ? 48000 : 44100;
        (void)runner_.run(inputs, outputs, {.driver = 1, .rate = rate, .position = position_, .frames = frames});
        position_ += frames;
        check();
        ++cycles_;
    }

    void check() {
        const float heard = output_[0][0];
        const auto round = static_cast<int>(heard);
        const bool isWhole = std::ranges::all_of(output_, [&](const auto& channel) {
            return std::ranges::all_of(channel, [&](float sample) { return sample == heard; });
        });
        const bool isPossible = heard == 0 || (heard > 0 && heard == static_cast<float>(round) &&
                                               round >= lastHeardRound_ && playsOutput(round));
        if (!isWhole || !isPossible) {
            if (badCycles++ == 0)
                firstBadSample = heard;
        }
        if (heard > 0)
            lastHeardRound_ = round;
    }

    CycleRunner& runner_;
    std::array<float, frames> left_{};
    std::array<float, frames> right_{};
    std::array<std::array<float, frames>, 2> output_{};
    std::uint64_t position_ = 0;
    int lastHeardRound_ = 0;
    std::atomic<std::uint64_t> cycles_ = 0;
    std::jthread thread_;
};

TEST(CycleRunnerRace, ItsIOProcIsSwappedAndStoppedWhileTheGraphRunsWithoutATornCycleOrALostSample) {
    constexpr int rounds = 1500;
    CycleRunner runner(1, 2, false);
    Calls calls;
    Progress progress;
    AudioThread graph{runner};

    for (int round = 1; round <= rounds; ++round) {
        // The IOProc of the round before is destroyed here, where the audio thread must not be using it.
        (void)runner.exchangeIOProc(roundProc(round, calls, progress));
        if (!playsOutput(round))
            runner.switchOffOutput();
        progress.isStopping = false;
        runner.start();
        if (round % 5 == 0)
            runner.noteRest();
        waitUntil([&] { return progress.round.load(std::memory_order_relaxed) == round; });
        const std::optional<std::uint32_t> rate = runner.takeNewRate();
        ASSERT_TRUE(!rate || *rate == 48000 || *rate == 44100) << rate.value_or(0);
        ASSERT_FALSE(runner.isSilent(0));
        if (!holdsOnUntilStopped(round)) {
            // A few calls more, which nothing above has ordered before what follows.
            const int callsBefore = progress.calls.load(std::memory_order_relaxed);
            waitUntil([&] { return progress.calls.load(std::memory_order_relaxed) >= callsBefore + 2; });
        }

        progress.isStopping = true;
        runner.stop();
        // Before anything else reads the runner's state, which would order the audio thread's writes before this too.
        ASSERT_EQ(calls.lastRound, round);
        ASSERT_FALSE(runner.isStarted());
        const int callsAtStop = calls.count;
        graph.waitForCycles(1);
        ASSERT_EQ(calls.count, callsAtStop) << "called after it was stopped, in round " << round;
    }
    graph.stop();

    EXPECT_EQ(graph.badCycles, 0) << "first heard " << graph.firstBadSample;
    EXPECT_EQ(calls.badInputs, 0);
    EXPECT_EQ(calls.sampleTimeJumps, 0) << "a stop, a start or a rest is not lost sound";
}

}  // namespace
}  // namespace lq::pipewire
