// What the Equalizer page's preset column costs with many presets of the user's: opening the page, a key typed into
// its search and erased again, the window's start, and the shortcut's switch of the equalizer while the page is open,
// each timed from the action to the window drawn; opening the page and the window by each frame drawn until the page
// is whole, so that a page made over several frames is judged by its longest one. Each runs with 10,000 presets and
// again with 10, so that one run gives the ratio of the two as well as the time. It runs the whole Studio window at
// 1194 × 834 over the real controller on the simulated audio system, offscreen and on the software renderer.

#include "BenchmarkApplication.h"
#include "DrawnAfter.h"
#include "support/EqualizerFixtures.h"
#include "support/Studio/StudioRig.h"
#include "support/Window/VisibleItems.h"
#include "support/Window/WindowDriver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

namespace lq {
namespace {

/// Names that a search for one letter finds some of: "Evening 17", "Studio 4203", …
EqualizerState stateWithPresets(std::size_t count) {
    static constexpr std::array words{"Evening", "Studio", "Bass", "Night", "Voice", "Warm", "Cinema", "Hall"};
    std::vector<EqualizerPreset> presets;
    presets.reserve(count);
    for (std::size_t number = 1; number <= count; ++number) {
        EqualizerPreset preset = graphicPreset(number, fmt::format("{} {}", words[number % words.size()], number));
        preset.bands[number % 10].gainDb = static_cast<float>(number % 25) - 12;
        presets.push_back(std::move(preset));
    }
    return stateWith(presets);
}

/// The Studio over a state with `presetCount` presets of the user's, shown on the Equalizer page.
class PresetColumnBench {
public:
    explicit PresetColumnBench(std::size_t presetCount) {
        setenv("QML_DISABLE_DISK_CACHE", "1", 0);
        startBenchmarkApplication();
        rig.storeState(stateWithPresets(presetCount));
        rig.start();
        show();
    }

    void show() {
        rig.studio().show(StudioPage::equalizer);
        window.drive(*rig.studio().window());
        window.settle();
    }

    /// The other bench's window was shown last: keys go to the window that is active.
    void activate() {
        window.window().requestActivate();
        (void)QTest::qWaitForWindowActive(&window.window(), 1000);
    }

    /// From the action to the window drawn: milliseconds of the clock, and of this thread's processor time.
    std::pair<double, double> drawnAfter(const std::function<void()>& action) {
        return lq::drawnAfter(window.window(), action);
    }

    /// Whether the Equalizer page is on screen with all of its parts, asked without delivering any event.
    [[nodiscard]] bool isPageWhole() const {
        return std::ranges::any_of(visibleItems(window.window()), [](const QQuickItem* item) {
            return item->objectName() == "equalizerPage" && item->opacity() == 1;
        });
    }

    /// The frames from the action until the page is whole: the first from the action to the window drawn, each other
    /// from the frame before, with what the event loop does in between. Milliseconds of the clock, and of this
    /// thread's processor time, of the longest frame; and of all of them.
    struct Frames {
        std::pair<double, double> longest;
        double total = 0;
        int count = 0;
    };
    Frames framesAfter(const std::function<void()>& action) {
        constexpr int mostFrames = 120;
        Frames frames;
        const auto began = std::chrono::steady_clock::now();
        auto frameBegan = began;
        double frameBeganWorking = threadMilliseconds();
        action();
        for (;;) {
            // The window is asked for after the action, which may have made it anew.
            benchmark::DoNotOptimize(window.window().grabWindow());
            const auto now = std::chrono::steady_clock::now();
            const double working = threadMilliseconds();
            frames.longest.first =
                std::max(frames.longest.first, std::chrono::duration<double, std::milli>(now - frameBegan).count());
            frames.longest.second = std::max(frames.longest.second, working - frameBeganWorking);
            ++frames.count;
            if (isPageWhole())
                break;
            if (frames.count == mostFrames)
                throw std::runtime_error{"The Equalizer page did not come whole."};
            frameBegan = now;
            frameBeganWorking = working;
            QCoreApplication::processEvents();
        }
        frames.total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        return frames;
    }

    StudioRig rig;
    WindowDriver window;
};

struct Figures {
    double slowest = 0;
    double costliest = 0;
    double total = 0;
    int count = 0;
    int mostFrames = 0;

    void add(std::pair<double, double> milliseconds) {
        slowest = std::max(slowest, milliseconds.first);
        costliest = std::max(costliest, milliseconds.second);
        total += milliseconds.first;
        ++count;
    }
    /// Its longest frame counts as its slowest, and all of them as its time.
    void add(const PresetColumnBench::Frames& frames) {
        slowest = std::max(slowest, frames.longest.first);
        costliest = std::max(costliest, frames.longest.second);
        total += frames.total;
        mostFrames = std::max(mostFrames, frames.count);
        ++count;
    }
    [[nodiscard]] double mean() const { return count > 0 ? total / count : 0; }
};

/// The same action with many presets and with few, taking turns so that both see the same load of the machine.
template <typename Measure>
void compare(benchmark::State& state, const std::string& name, const Measure& measure) {
    const auto many = std::make_unique<PresetColumnBench>(10'000);
    const auto few = std::make_unique<PresetColumnBench>(10);
    Figures manyFigures;
    Figures fewFigures;
    for (auto _ : state) {
        many->activate();
        manyFigures.add(measure(*many));
        few->activate();
        fewFigures.add(measure(*few));
    }
    state.counters[name + "_slowest_ms"] = manyFigures.slowest;
    state.counters[name + "_cpu_slowest_ms"] = manyFigures.costliest;
    state.counters[name + "_mean_ms"] = manyFigures.mean();
    state.counters[name + "_few_mean_ms"] = fewFigures.mean();
    state.counters[name + "_ratio"] = fewFigures.mean() > 0 ? manyFigures.mean() / fewFigures.mean() : 0;
    if (manyFigures.mostFrames > 0)
        state.counters[name + "_most_frames"] = manyFigures.mostFrames;
}

/// From the Settings page to the Equalizer page drawn whole: its slowest figure is its longest frame.
void OpenPage(benchmark::State& state) {
    compare(state, "open", [](PresetColumnBench& bench) {
        bench.rig.studio().show(StudioPage::settings);
        bench.window.settle();
        return bench.framesAfter([&] {
            bench.rig.studio().show(StudioPage::equalizer);
            QCoreApplication::processEvents();
        });
    });
}

/// A letter typed into the search and erased again; the letters take turns, so that each search finds other rows.
void SearchKeystroke(benchmark::State& state) {
    int typed = 0;
    Figures erasing;
    Figures unchanged;
    compare(state, "type", [&](PresetColumnBench& bench) {
        static constexpr std::string_view letters = "evsbnhw";
        bench.window.click(bench.window.at("presetSearch"));
        const char letter = letters[static_cast<std::size_t>(typed++ / 2) % letters.size()];
        const auto typing = bench.drawnAfter([&] { bench.window.type(QString{QChar{letter}}); });
        if (bench.window.item("presetSearch").property("text").toString() != QString{QChar{letter}})
            throw std::runtime_error{"The search did not take the letter."};
        const auto erased = bench.drawnAfter([&] { bench.window.key(Qt::Key_Backspace); });
        if (typed % 2 == 1) {
            erasing.add(erased);
            unchanged.add(bench.drawnAfter([] {}));
        }
        return std::max(typing, erased);
    });
    state.counters["erase_slowest_ms"] = erasing.slowest;
    // The frame alone, drawn with nothing changed: what any key costs at least.
    state.counters["unchanged_mean_ms"] = unchanged.mean();
}

/// The window opened on the Equalizer page from closed, until the page is whole.
void WindowStart(benchmark::State& state) {
    compare(state, "start", [](PresetColumnBench& bench) {
        bench.rig.studio().close();
        bench.window.settle();
        return bench.framesAfter([&] {
            bench.rig.studio().show(StudioPage::equalizer);
            bench.window.drive(*bench.rig.studio().window());
            QCoreApplication::processEvents();
        });
    });
}

/// What the shortcut does, the equalizer switched off or on, while the page is open.
void ShortcutSwitch(benchmark::State& state) {
    compare(state, "shortcut", [](PresetColumnBench& bench) {
        return bench.drawnAfter([&] {
            AudioController& audio = bench.rig.controller();
            audio.setEnabled(!audio.isEnabled());
            QCoreApplication::processEvents();
        });
    });
}

BENCHMARK(OpenPage)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(SearchKeystroke)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(WindowStart)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ShortcutSwitch)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace lq
