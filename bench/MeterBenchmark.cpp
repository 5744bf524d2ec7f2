// What one tick of the meters costs the main thread, thirty times a second while the Studio shows them. Starting a
// worker is there for comparison: it is the least that analysing elsewhere would cost.

#include "Lumaquintrel/Audio/Meters/OutputMeter.h"
#include "Lumaquintrel/Audio/Meters/SpectrumAnalyzer.h"
#include "support/PlanarSound.h"

#include <benchmark/benchmark.h>

#include <future>

namespace lq {
namespace {

constexpr double rate = 48000;
constexpr std::size_t tickFrames = 1600;
constexpr float tickSeconds = tickFrames / rate;

void spectrumTick(benchmark::State& state) {
    const PlanarSound sound = PlanarSound::noise(2, tickFrames, 0.1F);
    SpectrumAnalyzer analyzer(rate, 2 * SpectrumDisplay::baseFFTSize);
    for ([[maybe_unused]] auto tick : state)
        benchmark::DoNotOptimize(&analyzer.analyze(sound.channels[0], sound.channels[1], false, tickSeconds));
}

void meterTick(benchmark::State& state) {
    const PlanarSound sound = PlanarSound::noise(1, tickFrames, 0.1F);
    OutputMeter meter;
    for ([[maybe_unused]] auto tick : state)
        benchmark::DoNotOptimize(&meter.measure(sound.channels[0], rate, tickSeconds));
}

void startingAWorker(benchmark::State& state) {
    for ([[maybe_unused]] auto tick : state)
        std::async(std::launch::async, [] {}).wait();
}

BENCHMARK(spectrumTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(meterTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(startingAWorker)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace lq
