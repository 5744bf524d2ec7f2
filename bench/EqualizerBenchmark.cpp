// The equalizer on stereo buffers of 512 frames. Two figures are to hold:
//   KernelAgainstPlainLoop   ratio at most 0.6, with bit-identical output
//   ProcessAgainstSox        ratio at most 1/3
// Each compares the best processor times of rounds that alternate between the two, so a busy machine slows both alike.

#include "EQCore/Curve/BiquadCoefficients.h"
#include "EQCore/Curves.h"
#include "EQCore/Processing/BiquadCascade.h"
#include "support/PlainCascade.h"
#include "support/Sox.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <ctime>
#include <limits>

namespace lq {
namespace {

constexpr double rate = 48000;
constexpr std::size_t bufferFrames = 512;
constexpr std::size_t roundFrames = 100 * bufferFrames;
constexpr float noiseAmplitude = 0.1F;

/// The shortest of several timings of one amount of sound.
class BestTime {
public:
    void add(double seconds) { seconds_ = std::min(seconds_, seconds); }
    [[nodiscard]] double nanosecondsPerFrame(std::size_t frameCount) const {
        return 1e9 * seconds_ / static_cast<double>(frameCount);
    }

private:
    double seconds_ = std::numeric_limits<double>::infinity();
};

/// Plays a sound buffer by buffer, round after round, and keeps the output and the best time.
class Player {
public:
    explicit Player(PlanarSound input = PlanarSound::noise(2, roundFrames, noiseAmplitude))
        : input_(std::move(input)), output_(input_) {}

    void playRound(const auto& process) {
        const std::clock_t start = std::clock();
        for (std::size_t frame = 0; frame < roundFrames; frame += bufferFrames) {
            const std::array<const float*, 2> inputs{&input_.channels[0][frame], &input_.channels[1][frame]};
            const std::array<float*, 2> outputs{&output_.channels[0][frame], &output_.channels[1][frame]};
            process(ConstPlanarBuffer{inputs, bufferFrames}, PlanarBuffer{outputs, bufferFrames});
        }
        best_.add(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }

    [[nodiscard]] const PlanarSound& output() const { return output_; }
    [[nodiscard]] double nanosecondsPerFrame() const { return best_.nanosecondsPerFrame(roundFrames); }

private:
    PlanarSound input_;
    PlanarSound output_;
    BestTime best_;
};

/// The whole of `process` at its busiest: with the spectrum on, and room in its buffer.
class Equalizer {
public:
    explicit Equalizer(benchmark::State& state) : state_(state) { cascade_.spectrumBuffer().setEnabled(true); }

    void playRound(Player& player) {
        player.playRound([&](ConstPlanarBuffer input, PlanarBuffer output) {
            if (!cascade_.process(input.channels.data(), output.channels.data(), bufferFrames)) {
                state_.SkipWithError("the equalizer silenced a buffer");
            }
        });
        cascade_.spectrumBuffer().drain(drained_, drained_);
    }

private:
    benchmark::State& state_;
    BiquadCascade cascade_{Curves::jagged(-3), rate, 2, bufferFrames, std::bit_ceil(roundFrames)};
    std::vector<float> drained_ = std::vector<float>(roundFrames);
};

void report(benchmark::State& state, const char* ourName, double ours, const char* theirName, double theirs) {
    state.SetLabel(fmt::format("{} {:.1f} ns/frame, {} {:.1f} ns/frame", ourName, ours, theirName, theirs));
    state.counters["ours ns"] = ours;
    state.counters["theirs ns"] = theirs;
    state.counters["ratio"] = ours / theirs;
}

void KernelAgainstPlainLoop(benchmark::State& state) {
    const std::vector<double> block = BiquadCoefficients::cascade(Curves::jagged(), 2, rate);
    BiquadKernel kernel{block, BiquadKernel::maximumSectionCount, 2, 0};
    PlainCascade plain{block, 2};
    Player ours;
    Player theirs;
    while (state.KeepRunning()) {
        ours.playRound([&](ConstPlanarBuffer input, PlanarBuffer output) { kernel.process(input, output); });
        theirs.playRound([&](ConstPlanarBuffer input, PlanarBuffer output) {
            plain.process(input.channels.data(), output.channels.data(), bufferFrames);
        });
        if (ours.output() != theirs.output()) {
            state.SkipWithError("the outputs differ");
        }
    }
    report(state, "kernel", ours.nanosecondsPerFrame(), "plain loop", theirs.nanosecondsPerFrame());
}
BENCHMARK(KernelAgainstPlainLoop)->Unit(benchmark::kMillisecond);

void ProcessAgainstSox(benchmark::State& state) {
    constexpr std::size_t soxFrames = 20 * roundFrames;
    const Sox sox{PlanarSound::noise(2, soxFrames, noiseAmplitude), rate};
    std::string effects;
    for (const ParametricEQFilter& band : Curves::jagged().peakingFilters()) {
        effects += fmt::format(" equalizer {} {}q {}", band.frequencyHz(), band.q(), band.gainDB());
    }

    Equalizer equalizer{state};
    Player ours;
    BestTime withEffects;
    BestTime startingAndReading;
    while (state.KeepRunning()) {
        for (std::size_t frame = 0; frame < soxFrames; frame += roundFrames) {
            equalizer.playRound(ours);
        }
        withEffects.add(sox.secondsFor(effects));
        startingAndReading.add(sox.secondsFor(""));
    }
    report(state, "process", ours.nanosecondsPerFrame(), "sox",
           withEffects.nanosecondsPerFrame(soxFrames) - startingAndReading.nanosecondsPerFrame(soxFrames));
}
BENCHMARK(ProcessAgainstSox)->Iterations(15)->Unit(benchmark::kMillisecond);

/// The tail of another program's reverb can be all denormals. It should cost no more than music.
void DenormalsAgainstNoise(benchmark::State& state) {
    Equalizer fedDenormals{state};
    Equalizer fedNoise{state};
    Player denormals{PlanarSound::constant(2, roundFrames, 1e-40F)};
    Player noise;
    while (state.KeepRunning()) {
        fedDenormals.playRound(denormals);
        fedNoise.playRound(noise);
    }
    report(state, "denormals", denormals.nanosecondsPerFrame(), "noise", noise.nanosecondsPerFrame());
}
BENCHMARK(DenormalsAgainstNoise)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lq
