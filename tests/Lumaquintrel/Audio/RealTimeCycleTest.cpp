#include "CaptureCore/Pipeline/CapturePipeline.h"
#include "Platform/Audio/PipeWire/IO/CycleRunner.h"
#include "Platform/Audio/PipeWire/Model/DeviceList.h"
#include "support/AllocationCounter.h"
#include "support/Controller/ControllerTest.h"

#include <cmath>
#include <numbers>

namespace lq {
namespace {

/// The path's IOProc as the sound server's thread runs it: taken from the simulated audio thread, which calls it no
/// more, and run through the cycle runner one quantum after another, with the main thread's turn between them.
class ControllerRealTimeCycle : public ControllerTest {
protected:
    ControllerRealTimeCycle() {
        audio.curve().selectPreset(addPreset("Mine", 6));
        audio.meters().setMetersActive(true);
        audio.meters().setSpectrumVisible(true);
        audio.pipeline().setMixerEnergyConsumer(true, MixerEnergyConsumer::meters);
        settle();
        system.interceptCycles([this](const IOProc& proc, const IOCycle& cycle) {
            if (proc_)
                return;
            proc_ = proc;
            tapCount_ = cycle.input.size();
            frames_ = static_cast<std::uint32_t>(cycle.output.front().frameCount());
        });
        scheduler.advance(SoundEngine::cycleLength);
    }

    /// One quantum of a tone on every tap; answers the allocations and the releases that its cycle made.
    std::pair<std::size_t, std::size_t> runCycle(pipewire::CycleRunner& runner, float amplitude) {
        for (std::size_t frame = 0; frame < frames_; ++frame) {
            const double seconds = static_cast<double>(position_ + frame) / rate;
            tap_[frame] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * tone.frequency * seconds));
        }
        std::vector<float*> inputs(2 * tapCount_, tap_.data());
        std::vector<float*> outputs{left_.data(), right_.data()};
        const pipewire::GraphTime time{.driver = 1, .rate = rate, .position = position_, .frames = frames_};
        position_ += frames_;

        const AllocationCounter allocations;
        (void)runner.run(inputs, outputs, time);
        return {allocations.count(), allocations.freedCount()};
    }

    static constexpr std::uint32_t rate = 48000;
    AudioController& audio = start();
    IOProc proc_;
    std::size_t tapCount_ = 0;
    std::uint32_t frames_ = 0;
    std::uint64_t position_ = 0;
    std::vector<float> tap_ = std::vector<float>(pipewire::maximumCycleFrames);
    std::vector<float> left_ = tap_;
    std::vector<float> right_ = tap_;
};

TEST_F(ControllerRealTimeCycle, NeitherAllocatesNorFreesWhileItGlidesLimitsFadesAndFeedsTheMeters) {
    ASSERT_TRUE(proc_);
    ASSERT_GT(tapCount_, 0U);
    pipewire::CycleRunner runner(tapCount_, 2, true);
    (void)runner.exchangeIOProc(proc_);
    runner.start();

    // What each stretch of cycles does to the path. The first warms it up and is not counted.
    struct Stretch {
        const char* name;
        int cycles;
        float amplitude;
        std::function<void()> before;
    };
    const std::array stretches{
        Stretch{"warm-up", 100, 0.1F, nullptr},
        Stretch{"a glide to another curve", 100, 0.1F, [&] { audio.curve().setBandGain(toneBand, 9); }},
        Stretch{"the limiter", 100, 1.5F, [&] { audio.curve().setPreamp(12); }},
        Stretch{"the bypass fading in", 50, 0.1F, [&] { audio.curve().setEnabled(false); }},
        Stretch{"the bypass fading out", 50, 0.1F, [&] { audio.curve().setEnabled(true); }},
        Stretch{"a second of silence", 120, 0, nullptr},
        Stretch{"a rest of the graph", 50, 0.1F, [&] { runner.noteRest(); }},
        Stretch{"sound again", 150, 0.1F, [&] { audio.curve().setPreamp(0); }},
    };
    bool sawLimiting = false;
    for (const Stretch& stretch : stretches) {
        SCOPED_TRACE(stretch.name);
        if (stretch.before)
            stretch.before();
        std::size_t allocations = 0;
        std::size_t frees = 0;
        for (int cycle = 0; cycle < stretch.cycles; ++cycle) {
            const auto [allocated, freed] = runCycle(runner, stretch.amplitude);
            allocations += allocated;
            frees += freed;
            // The main thread's turn, which drains what the cycle staged for the meters.
            scheduler.advance(SoundEngine::cycleLength);
            sawLimiting = sawLimiting || audio.meters().meterFeed().frame().isLimiting;
        }
        if (&stretch != &stretches.front()) {
            EXPECT_EQ(allocations, 0U);
            EXPECT_EQ(frees, 0U);
        }
    }
    runner.stop();

    // So that what the cycles ran was the whole path: the equalizer, its safety and the meters' feed.
    EXPECT_TRUE(sawLimiting);
    EXPECT_TRUE(audio.meters().meterFeed().frame().hasSignal);
    EXPECT_NEAR(audio.meters().spectrumFeed().frame().dominantFrequencyHz.value_or(0), tone.frequency, 120);
    EXPECT_THAT(left_, testing::Contains(testing::Gt(0.1F)));
}

}  // namespace
}  // namespace lq
