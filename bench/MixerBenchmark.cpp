// What the render callback costs with all sixteen buses, against what the equalizer costs on the same buffer. The
// callback runs without a hook here, so its time is the mixing and the copying around it. `vsEqualizer` should stay at
// or below 2.

#include "CaptureCore/Render/IOProcStorage.h"
#include "EQCore/Processing/BiquadCascade.h"
#include "support/StreamBuffers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace lq {
namespace {

// Each benchmark builds one mixer and one equalizer, then times a run of each in every iteration,
// so gains and filter state carry over from one run to the next. The timings gather in two lists,
// whose medians become the counters once the loop ends. Both inputs are filled before the loop, so
// making noise is not part of any timing.
constexpr double sampleRate = 48000;

struct Load {
    bool isSilent = false;
    bool areMetersOn = false;
    bool areGainsMoving = false;
};

void fillWithNoise(std::span<float> samples) {
    // Shared by all calls, so that each buffer continues the sequence and the buses get different
    // noise instead of copies.
    static std::minstd_rand random;
    // Sixteen buses at the starting gain of 0.5 sum to at most 16 × 0.05 × 0.5 = 0.4, and at gain
    // 1 to 0.8.
    std::uniform_real_distribution<float> noise{-0.05F, 0.05F};
    std::ranges::generate(samples, [&] { return noise(random); });
}

class FullMixer {
public:
    FullMixer(std::size_t frameCount, Load load)
        : load_(load), input_(std::vector<StreamBuffers::Stream>(maximumBusCount, {{0, 0}, frameCount})),
          output_({{{0, 0}, frameCount}}) {
        storage_.mixerProbe().setEnergyArmed(load.areMetersOn);
        if (!load.isSilent) {
            std::ranges::for_each(input_.buffers(), fillWithNoise, &AudioBuffer::samples);
        }
    }

    void run() {
        if (load_.areGainsMoving) {
            // The gains go 0, 1, 0, 1 from run to run, so that each render meets a target other
            // than the last one published.
            gains_.fill(1 - gains_.front());
            std::ignore = storage_.publishGains(gains_);
        }
        storage_.render({input_.buffers(), output_.buffers()});
    }

private:
    static RenderLayout layout() {
        RenderLayout layout{.sampleRate = sampleRate, .busGains = std::vector(maximumBusCount, 0.5F)};
        for (int bus = 0; bus < static_cast<int>(maximumBusCount); ++bus) {
            // Two channels a bus, one after another: 0, 2, 4 and so on.
            layout.busChannelOffsets.push_back(2 * bus);
        }
        return layout;
    }

    Load load_;
    StreamBuffers input_;
    StreamBuffers output_;
    std::array<float, maximumBusCount> gains_{};
    IOProcStorage storage_{layout(), std::make_shared<CaptureCounters>(), {}};
};

class Equalizer {
public:
    explicit Equalizer(int frameCount)
        : frameCount_(frameCount), input_(std::size_t{2} * frameCount), output_(std::size_t{2} * frameCount) {
        fillWithNoise(input_);
    }

    void run() {
        // Planar halves of one vector: with 128 frames the second channel starts at sample 128 of
        // 256.
        const std::array<const float*, 2> inputs{input_.data(), input_.data() + frameCount_};
        const std::array<float*, 2> outputs{output_.data(), output_.data() + frameCount_};
        benchmark::DoNotOptimize(cascade_.process(inputs.data(), outputs.data(), frameCount_));
    }

private:
    // Must stay declared before the cascade, whose initializer reads it.
    int frameCount_;
    std::vector<float> input_;
    std::vector<float> output_;
    BiquadCascade cascade_{GraphicEQConfiguration{{3, -2, 1, 4, -3, 2, -1, 3, -4, 2}, -3, false, false}, sampleRate, 2,
                           frameCount_};
};

// With moving gains, this time includes publishing them.
double secondsFor(auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work.run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy and needs at least one value; of 10,000 it takes the one at index 5,000.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The two take turns, so that whatever else the machine does weighs on both alike.
void sixteenBuses(benchmark::State& state, Load load) {
    const auto frameCount = static_cast<int>(state.range(0));
    FullMixer mixer{static_cast<std::size_t>(frameCount), load};
    Equalizer equalizer{frameCount};
    std::vector<double> mixing;
    std::vector<double> equalizing;
    for ([[maybe_unused]] auto iteration : state) {
        mixing.push_back(secondsFor(mixer));
        equalizing.push_back(secondsFor(equalizer));
        // Only the mixer's time counts as the iteration's, which takes effect through
        // `UseManualTime` below.
        state.SetIterationTime(mixing.back());
    }
    state.counters["nsPerFrame"] = median(mixing) * 1e9 / frameCount;
    // Medians keep a few interrupted runs from shifting the ratio.
    state.counters["vsEqualizer"] = median(mixing) / median(equalizing);
}

void usualBuffers(benchmark::internal::Benchmark* run) {
    run->ArgName("frames")->Arg(128)->Arg(1024)->Iterations(10'000)->UseManualTime();
}

BENCHMARK_CAPTURE(sixteenBuses, playing, Load{})->Apply(usualBuffers);
BENCHMARK_CAPTURE(sixteenBuses, silent, Load{.isSilent = true})->Apply(usualBuffers);
BENCHMARK_CAPTURE(sixteenBuses, withMeters, Load{.areMetersOn = true})->Apply(usualBuffers);
BENCHMARK_CAPTURE(sixteenBuses, allRampingWithMeters, Load{.areMetersOn = true, .areGainsMoving = true})
    ->Apply(usualBuffers);

}  // namespace
}  // namespace lq
