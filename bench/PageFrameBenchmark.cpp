// What one frame of each page but the Equalizer costs on the software renderer while a tone plays, and on one with
// music: the whole Studio window at 1194 × 834 over the real controller on the simulated audio system. On these pages
// only what moves with the sound changes: the chassis's output panel and level, and the room's light. A frame is all
// that happens in a sixtieth of a second: the clock's tick with the timers that it runs and the sound that it makes,
// what they post, and the frame that the window then paints, only where something changed. Beside its processor time
// it tells how much of the window a frame paints, which is what the software renderer's cost grows with, and how often
// it allocates. Under callgrind, collect only `measuredFrame` to count a frame's instructions.

#include "BenchmarkApplication.h"
#include "Lumaquintrel/Studio/Shell/Navigation/StudioPage.h"
#include "StudioFrame.h"
#include "support/AllocationCounter.h"
#include "support/Studio/StudioRig.h"
#include "support/Window/RepaintRecorder.h"
#include "support/Window/WindowDriver.h"

#include <QQuickWindow>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace lq {
namespace {

/// A frame that is counted, apart from those before.
[[gnu::noinline]] void measuredFrame(StudioRig& rig, QQuickWindow& window) {
    runFrame(rig, window);
}

double pixelsOf(const QRegion& region) {
    double pixels = 0;
    for (const QRect& rect : region)
        pixels += static_cast<double>(rect.width()) * rect.height();
    return pixels;
}

/// A steady tone, or music: a bass and a higher voice that swell and fade, which move the room's light and the level.
enum class Playing { tone, music };

Sound soundOf(Playing playing) {
    if (playing == Playing::tone)
        return Tone{.frequency = 440};
    return Sound{[](double seconds, int) {
        const double swell = 0.6 + 0.4 * std::sin(2 * std::numbers::pi * 0.7 * seconds);
        return static_cast<float>(swell * (0.3 * std::sin(2 * std::numbers::pi * 82 * seconds) +
                                           0.12 * std::sin(2 * std::numbers::pi * 330 * seconds)));
    }};
}

void PageFrame(benchmark::State& state, StudioPage page, Playing playing) {
    setenv("QML_DISABLE_DISK_CACHE", "1", 0);
    startBenchmarkApplication();
    StudioRig rig;
    rig.player.play(soundOf(playing));
    rig.start();
    rig.studio().show(page);
    WindowDriver window;
    window.drive(*rig.studio().window());
    if (window.window().size() != QSize{1194, 834})
        state.SkipWithError("the Studio did not open at 1194 × 834");
    // The page's entrance, and the room's light risen to the tone.
    for (Duration passed{}; passed < 4s; passed += frameInterval)
        runFrame(rig, window.window());

    const RepaintRecorder repaints;
    const AllocationCounter allocations;
    double spent = 0;
    for (auto _ : state) {
        const double began = processMilliseconds();
        measuredFrame(rig, window.window());
        spent += processMilliseconds() - began;
    }
    double painted = 0;
    QRect reach;
    for (const QRegion& frame : repaints.frames()) {
        painted += pixelsOf(frame);
        reach |= frame.boundingRect();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = spent / frames;
    state.counters["allocations"] = static_cast<double>(allocations.count()) / frames;
    state.counters["painted_px"] = painted / frames;
    state.counters["painted_frames"] = static_cast<double>(repaints.paintedFrames().size()) / frames;
    state.counters["reach_x"] = reach.x();
    state.counters["reach_y"] = reach.y();
    state.counters["reach_w"] = reach.width();
    state.counters["reach_h"] = reach.height();
}

BENCHMARK_CAPTURE(PageFrame, Mixer, StudioPage::mixer, Playing::tone)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(PageFrame, Presets, StudioPage::presets, Playing::tone)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(PageFrame, Devices, StudioPage::devices, Playing::tone)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(PageFrame, Settings, StudioPage::settings, Playing::tone)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(PageFrame, Mixer with music, StudioPage::mixer, Playing::music)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace
}  // namespace lq
