// What one frame of the Equalizer page costs on the software renderer, with the spectrum live: the whole Studio window
// at 1194 × 834 over the real controller on the simulated audio system, playing noise, so that both spectrum traces
// span the graph and the room's light, the handles and the chassis's meters move; or a steady tone, whose traces rise
// only around its frequency. A frame is all that happens in a sixtieth of a second:
// the clock's tick with the timers that it runs and the sound that it makes, what they post, and the frame that the
// window then paints, as it does on screen, only where something changed. Its processor time is the whole process's,
// so that the painter's helper threads count too; at sixty frames a second it comes to the share of a core that the
// open page costs.

#include "BenchmarkApplication.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "StudioFrame.h"
#include "support/Studio/StudioRig.h"
#include "support/Window/WindowDriver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <random>

namespace lq {
namespace {

enum class Playing { noise, tone };

void GraphFrame(benchmark::State& state, Playing playing) {
    // As in the tests, no compiled QML is left on disk.
    setenv("QML_DISABLE_DISK_CACHE", "1", 0);
    startBenchmarkApplication();
    StudioRig rig;
    std::minstd_rand random;
    if (playing == Playing::noise)
        rig.player.play(Sound([&](double, int) { return std::uniform_real_distribution(-0.2F, 0.2F)(random); }));
    else
        rig.player.play(Tone{.frequency = 440});
    AudioController& audio = rig.start();
    audio.curve().setBandGain(2, 6);
    audio.curve().setBandGain(7, -6);
    audio.meters().setSpectrumEnabled(true);
    audio.meters().setSpectrumVisible(true);
    rig.studio().show(StudioPage::equalizer);
    WindowDriver window;
    window.drive(*rig.studio().window());
    if (window.window().size() != QSize{1194, 834})
        state.SkipWithError("the Studio did not open at 1194 × 834");
    rig.scheduler.advance(3s);
    window.settle();
    // The first frames fill the caches of shadows and glyphs.
    for (int frame = 0; frame < 6; ++frame)
        runFrame(rig, window.window());

    int slowFrames = 0;
    int costlyFrames = 0;
    double slowest = 0;
    double costliest = 0;
    double spent = 0;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        const double beganWorking = processMilliseconds();
        runFrame(rig, window.window());
        const double cost = processMilliseconds() - beganWorking;
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        spent += cost;
        slowest = std::max(slowest, milliseconds);
        costliest = std::max(costliest, cost);
        slowFrames += milliseconds >= 16 ? 1 : 0;
        costlyFrames += cost >= 16 ? 1 : 0;
    }
    if (!audio.meters().spectrumFeed().frame().hasSignal)
        state.SkipWithError("the spectrum was not live");
    state.counters["slowest_ms"] = slowest;
    state.counters["frames_over_16ms"] = slowFrames;
    state.counters["costliest_cpu_ms"] = costliest;
    state.counters["frames_over_16ms_cpu"] = costlyFrames;
    state.counters["core_percent"] = spent / static_cast<double>(state.iterations()) * framesPerSecond / 10;
}

BENCHMARK_CAPTURE(GraphFrame, noise, Playing::noise)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK_CAPTURE(GraphFrame, tone, Playing::tone)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace lq
