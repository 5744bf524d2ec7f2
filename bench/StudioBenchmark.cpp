// What the Studio costs: how soon it first appears, and what it draws and spends while nothing moves. It runs the real
// window over the real controller on the simulated audio system, offscreen and on the software renderer. What the real
// program costs on a display, with the renderer that it chooses, is StudioProgramBenchmark's.

#include "BenchmarkApplication.h"
#include "support/Studio/StudioRig.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace lq {
namespace {

using Seconds = std::chrono::duration<double>;

/// How long the room light takes to go out after the sound has stopped, with some to spare.
constexpr Duration settling = 6s;
constexpr Duration measuredTime = 3s;
/// The virtual clock follows the real one in steps as long as a frame at 60 Hz.
constexpr Duration step = 16ms;
/// Eight steps loud, eight soft.
constexpr int beatSteps = 8;

Seconds threadCPUTime() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const auto time = [](const timeval& value) {
        return Seconds(value.tv_sec) + Seconds(static_cast<double>(value.tv_usec) / 1e6);
    };
    return time(usage.ru_utime) + time(usage.ru_stime);
}

/// Counts the frames that the window puts on screen.
class FrameCounter {
public:
    explicit FrameCounter(QQuickWindow& window) {
        connection_ = QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++count_; });
    }
    ~FrameCounter() { QObject::disconnect(connection_); }
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;

    [[nodiscard]] int count() const { return count_; }

private:
    QMetaObject::Connection connection_;
    int count_ = 0;
};

/// Lets real and virtual time pass together, as they would in the program, with `onStep` called at every step.
void live(StudioRig& rig, Duration duration, const std::function<void()>& onStep) {
    QEventLoop loop;
    QTimer steps;
    QObject::connect(&steps, &QTimer::timeout, [&] {
        rig.scheduler.advance(step);
        onStep();
    });
    steps.start(std::chrono::duration_cast<std::chrono::milliseconds>(step));
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(duration), &loop, &QEventLoop::quit);
    loop.exec();
}

/// From the request to show the Studio to its first frame on screen. The first run in a process loads the QML
/// modules, as the program's first opening does; later ones find them loaded, as a reopening does.
void FirstAppearance(benchmark::State& state) {
    startBenchmarkApplication();
    for (auto _ : state) {
        StudioRig rig;
        rig.start();
        QElapsedTimer clock;
        clock.start();
        rig.studio().show(StudioPage::equalizer);
        FrameCounter frames{*rig.studio().window()};
        while (frames.count() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        rig.studio().close();
        QCoreApplication::processEvents();
    }
}

/// Frames drawn and main-thread time spent in each second, while the window shows the Equalizer page in silence, while
/// it is hidden, and, for comparison, while a beat plays. In silence the output panel's wave view sends its idle comet
/// across, for as long as the silence lasts; the bars view has none. The time includes that of the simulated audio
/// system, which mixes on the main thread.
void Resting(benchmark::State& state) {
    startBenchmarkApplication();
    enum class Scene { silence, silenceWithBars, hidden, music };
    const auto scene = static_cast<Scene>(state.range(0));
    StudioRig rig;
    rig.start();
    rig.studio().show(StudioPage::equalizer);
    QQuickWindow& window = *rig.studio().window();
    if (scene == Scene::silenceWithBars)
        rig.controller().meters().toggleOutputPanelView();
    if (scene == Scene::hidden)
        window.hide();
    int stepsTaken = 0;
    const auto playing = [&] {
        if (scene == Scene::music && stepsTaken++ % beatSteps == 0)
            rig.player.play(Tone{.frequency = 80, .amplitude = stepsTaken % (2 * beatSteps) == 1 ? 0.5 : 0.1});
    };
    live(rig, settling, playing);

    double frames = 0;
    double cpu = 0;
    for (auto _ : state) {
        const FrameCounter counter{window};
        const Seconds cpuBefore = threadCPUTime();
        live(rig, measuredTime, playing);
        frames = counter.count() / Seconds(measuredTime).count();
        cpu = (threadCPUTime() - cpuBefore).count() / Seconds(measuredTime).count();
    }
    state.counters["frames a second"] = frames;
    state.counters["% of a core"] = 100 * cpu;
}

BENCHMARK(FirstAppearance)
    ->Name("FirstAppearance/first in the process")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FirstAppearance)
    ->Name("FirstAppearance/again")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Resting)->Name("Resting/silence, with the idle comet")->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Resting)->Name("Resting/silence, bars view")->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Resting)->Name("Resting/hidden")->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Resting)->Name("Resting/a beat, for comparison")->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lq
