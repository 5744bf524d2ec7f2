/*
 * Drives a CycleRunner without any server: each test gives it an IOProc, starts it where the case
 * asks for that, and passes it the same 256-frame cycle by way of Ports. One test reads the output
 * buffers after a single cycle, the other reads what `run` returns over a second of silence and
 * after it. The ports belong to the test and the runner lives on between cycles, so one runner can
 * be fed silence first and sound later.
 */
#include "Platform/Audio/PipeWire/IO/CycleRunner.h"

#include <gmock/gmock.h>

#include <array>

namespace lq::pipewire {
namespace {

constexpr std::uint32_t frames = 256;
constexpr GraphTime cycle{.driver = 1, .rate = 48000, .frames = frames};
// Differs from both `played` and zero, so a port that the runner did not write fails either
// expectation.
constexpr float leftOver = 0.5F;
constexpr float played = 0.25F;

/// One tap and a stereo output, whose ports still hold what an earlier cycle left in them, as the server's buffers do.
struct Ports {
    explicit Ports(float tapSample) {
        left.fill(tapSample);
        right.fill(tapSample);
        for (auto& channel : output)
            channel.fill(leftOver);
    }

    bool run(CycleRunner& runner) {
        const std::array<float*, 2> inputs{left.data(), right.data()};
        const std::array<float*, 2> outputs{output[0].data(), output[1].data()};
        return runner.run(inputs, outputs, cycle);
    }

    std::array<float, frames> left{};
    std::array<float, frames> right{};
    std::array<std::array<float, frames>, 2> output{};
};

/// An IOProc that plays `played` on every channel.
IOProc playing() {
    return [](const IOCycle& io) { std::ranges::fill(io.output.front().samples, played); };
}

struct OutputCase {
    const char* name;
    bool waitsForSound;
    // Fills both tap channels for the whole cycle, so zero here means complete silence.
    float tapSample;
    bool started;
    bool switchedOff;
    float heard;
};

TEST(CycleRunner, OutputPortsHoldTheIOProcsSoundOrSilenceButNeverWhatTheyHeldBefore) {
    const std::array cases{
        OutputCase{"playing", false, 0, true, false, played},
        OutputCase{"woken by sound", true, 0.1F, true, false, played},
        OutputCase{"waiting for sound", true, 0, true, false, 0},
        OutputCase{"stopped", false, 0.1F, false, false, 0},
        OutputCase{"output switched off", false, 0.1F, true, true, 0},
    };
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.name);
        CycleRunner runner(1, 2, c.waitsForSound);
        (void)runner.exchangeIOProc(playing());
        if (c.switchedOff)
            runner.switchOffOutput();
        if (c.started)
            runner.start();
        Ports ports(c.tapSample);
        (void)ports.run(runner);
        for (const auto& channel : ports.output)
            EXPECT_THAT(channel, testing::Each(c.heard));
    }
}

TEST(CycleRunner, TellsOfATapsSilenceOnceWhenASecondHasPassedAndOnceWhenSoundReturns) {
    CycleRunner runner(1, 2, false);
    (void)runner.exchangeIOProc(playing());
    runner.start();
    Ports silent(0);
    EXPECT_TRUE(silent.run(runner)) << "the first rate is news";
    EXPECT_EQ(runner.takeNewRate(), cycle.rate);

    // The first cycle was run above, and the last of the second is run below.
    constexpr std::uint32_t cyclesInASecond = (cycle.rate + frames - 1) / frames;
    // The rounding up above gives (48000 + 255) / 256 = 188 cycles, as 187 cycles are 47872 frames
    // and fall short of a second. This loop runs cycles 2 to 187, and the run after it is the
    // 188th.
    int news = 0;
    for (std::uint32_t index = 2; index < cyclesInASecond; ++index)
        news += silent.run(runner) ? 1 : 0;
    EXPECT_EQ(news, 0);
    EXPECT_FALSE(runner.isSilent(0));
    EXPECT_TRUE(silent.run(runner));
    EXPECT_TRUE(runner.isSilent(0));
    EXPECT_FALSE(silent.run(runner));

    Ports sounding(0.1F);
    EXPECT_TRUE(sounding.run(runner));
    EXPECT_FALSE(runner.isSilent(0));
    EXPECT_FALSE(sounding.run(runner));
}

}  // namespace
}  // namespace lq::pipewire
