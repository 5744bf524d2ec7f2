// What the Equalizer page's preset column costs with many presets of the user's: opening the page, a key typed into
// its search and erased again, the window's start, and the shortcut's switch of the equalizer while the page is open,
// each timed from the action to the window drawn; opening the page by each frame drawn until the page is whole, so
// that a page made over several frames is judged by its longest one, and told which one that was. Each runs with 10,000
// presets and again with 10, so that one run gives the ratio of the two as well as the time. It runs the whole Studio
// window at 1194 × 834 over the real controller on the simulated audio system, offscreen and on the software renderer.

#include "BenchmarkApplication.h"
#include "DrawnAfter.h"
#include "support/EqualizerFixtures.h"
#include "support/Studio/StudioRig.h"
#include "support/Window/VisibleItems.h"
#include "support/Window/WindowDriver.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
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
    void activate() const {
        window.window().requestActivate();
        (void)QTest::qWaitForWindowActive(&window.window(), 1000);
    }

    /// From the action to the window drawn: milliseconds of the clock, and of this thread's processor time. The
    /// window is the one after the action, which may have made it anew.
    std::pair<double, double> drawnAfter(const std::function<void()>& action) const {
        const auto began = std::chrono::steady_clock::now();
        const double beganWorking = threadMilliseconds();
        action();
        benchmark::DoNotOptimize(window.window().grabWindow());
        return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count(),
                threadMilliseconds() - beganWorking};
    }

    /// Whether the Equalizer page is on screen with all of its parts, asked without delivering any event.
    [[nodiscard]] bool isPageWhole() const {
        return std::ranges::any_of(visibleItems(window.window()), [](const QQuickItem* item) {
            return item->objectName() == "equalizerPage" && item->property("isWhole").toBool() &&
                   item->parentItem()->opacity() == 1;
        });
    }

    /// The pages that the window holds, to be told when each is deleted.
    [[nodiscard]] std::vector<QPointer<QQuickItem>> pages() const {
        std::vector<QPointer<QQuickItem>> pages;
        for (const QQuickItem* place : window.item("page").childItems()) {
            for (QQuickItem* page : place->childItems())
                pages.emplace_back(page);
        }
        return pages;
    }

    /// The window's frames from the action until the page is drawn whole, each drawn as soon as the one before is
    /// done, with what the event loop does in between: the first from the action to its frame drawn, each other from
    /// the frame before. Milliseconds of the clock, and of this thread's processor time, of the longest frame; and of
    /// all of them. A frame ends as it is rendered, whether or not it found anything to draw: the handlers of its swap,
    /// which the page's own run first and which make its next part, belong to the frame after. The page is drawn whole
    /// once a frame is rendered after it came whole. The page before must be deleted by then, as its undoing is part
    /// of the opening.
    struct Frames {
        std::pair<double, double> longest;
        /// Which frame was the longest by the clock, counted from 1.
        int longestNumber = 0;
        double total = 0;
        int count = 0;
    };
    Frames framesAfter(const std::function<void()>& action) const {
        using Clock = std::chrono::steady_clock;
        constexpr int mostFrames = 120;
        std::vector<std::pair<Clock::time_point, double>> ends{{Clock::now(), threadMilliseconds()}};
        QQuickWindow& shown = window.window();
        const QMetaObject::Connection counting = QObject::connect(
            &shown, &QQuickWindow::afterRendering, [&] { ends.emplace_back(Clock::now(), threadMilliseconds()); });
        const auto rendered = [&] { return static_cast<int>(ends.size()) - 1; };
        const std::vector<QPointer<QQuickItem>> before = pages();
        action();
        std::optional<int> renderedWhenWhole;
        while (!renderedWhenWhole || rendered() <= *renderedWhenWhole) {
            if (!renderedWhenWhole && isPageWhole() && std::ranges::all_of(before, &QPointer<QQuickItem>::isNull))
                renderedWhenWhole = rendered();
            if (rendered() > mostFrames)
                throw std::runtime_error{"The Equalizer page did not come whole."};
            QEvent frame{QEvent::UpdateRequest};
            QCoreApplication::sendEvent(&shown, &frame);
            QCoreApplication::processEvents();
            // As the event loop does in its next turn: a page that gave way goes.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QObject::disconnect(counting);
        Frames frames;
        for (std::size_t end = 1; end < ends.size(); ++end) {
            const double clock =
                std::chrono::duration<double, std::milli>(ends[end].first - ends[end - 1].first).count();
            if (clock > frames.longest.first) {
                frames.longest.first = clock;
                frames.longestNumber = static_cast<int>(end);
            }
            frames.longest.second = std::max(frames.longest.second, ends[end].second - ends[end - 1].second);
        }
        frames.count = static_cast<int>(ends.size() - 1);
        frames.total = std::chrono::duration<double, std::milli>(ends.back().first - ends.front().first).count();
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
    /// Of the slowest opening: which of its frames was the longest.
    int slowestFrameNumber = 0;

    void add(std::pair<double, double> milliseconds) {
        slowest = std::max(slowest, milliseconds.first);
        costliest = std::max(costliest, milliseconds.second);
        total += milliseconds.first;
        ++count;
    }
    /// Its longest frame counts as its slowest, and all of them as its time.
    void add(const PresetColumnBench::Frames& frames) {
        if (frames.longest.first > slowest)
            slowestFrameNumber = frames.longestNumber;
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
    if (manyFigures.mostFrames > 0) {
        state.counters[name + "_most_frames"] = manyFigures.mostFrames;
        state.counters[name + "_slowest_frame"] = manyFigures.slowestFrameNumber;
    }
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

/// The window opened on the Equalizer page from closed: the first page is made whole at once.
void WindowStart(benchmark::State& state) {
    compare(state, "start", [](PresetColumnBench& bench) {
        bench.rig.studio().close();
        bench.window.settle();
        return bench.drawnAfter([&] {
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
            audio.curve().setEnabled(!audio.curve().isEnabled());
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
