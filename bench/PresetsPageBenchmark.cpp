// What the Presets page costs with a catalog of thousands of headphones: from a key typed into its search to the list
// drawn anew, also the first key after the page opens, and one frame of scrolling through a brand of many models. It
// runs the whole Studio window at 1194 × 834 over the real controller on the simulated audio system, offscreen and on
// the software renderer.
//
// The catalog is the one that LUMAQUINTREL_CATALOG names, else the one in the build's bundle; without either it
// skips. The searches run twice: with the user's few presets, and with 8,000 of their own beside the catalog.

#include "AppState/Catalog/AutoEqBrandIndex.h"
#include "BenchmarkApplication.h"
#include "DrawnAfter.h"
#include "Lumaquintrel/Studio/Presets/Page/PresetsPagePresenter.h"
#include "Platform/Storage/Files.h"
#include "support/EqualizerFixtures.h"
#include "support/Studio/StudioRig.h"
#include "support/Window/WindowDriver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace lq {
namespace {

std::optional<std::filesystem::path> catalogFile() {
    if (const char* given = std::getenv("LUMAQUINTREL_CATALOG"))
        return given;
    const std::filesystem::path built = std::filesystem::path{BUNDLE_RESOURCES} / AutoEqCatalog::resourceFileName;
    if (std::filesystem::exists(built))
        return built;
    return std::nullopt;
}

/// Presets named as a user might, from a few words, so that each letter of a search finds some of them.
std::vector<EqualizerPreset> ownPresetsOf(std::size_t count) {
    constexpr std::array words{"Bass", "Late", "Night", "Vocal", "Warm", "Studio", "Hike", "Kitchen", "Desk", "Train"};
    std::vector<EqualizerPreset> presets;
    presets.reserve(count);
    for (std::size_t number = 1; number <= count; ++number) {
        EqualizerPreset preset = graphicPreset(
            number, fmt::format("{} {} {}", words[number % words.size()], words[(number / 10) % words.size()], number));
        preset.bands[number % preset.bands.size()].gainDb = static_cast<float>(number % 13) - 6;
        presets.push_back(std::move(preset));
    }
    return presets;
}

/// The Studio on its Presets page, with the catalog loaded.
class PresetsPageBench {
public:
    PresetsPageBench(const std::filesystem::path& catalog, std::size_t ownPresets) {
        setenv("QML_DISABLE_DISK_CACHE", "1", 0);
        startBenchmarkApplication();
        std::filesystem::create_directories(rig.home / "Resources");
        std::filesystem::copy_file(catalog, rig.home / "Resources" / AutoEqCatalog::resourceFileName);
        if (ownPresets > 0)
            rig.storeState(stateWith(ownPresetsOf(ownPresets)));
        rig.start();
        rig.studio().show(StudioPage::presets);
        window.drive(*rig.studio().window());
        isReady = window.waitUntil([&] {
            rig.scheduler.advance(100ms);
            return rig.autoEqCatalog.catalog() != nullptr;
        });
        window.settle();
        // The copy of the window that each figure ends with needs an image as large as the window, which the first
        // copy makes; a window on screen draws into its own from the start.
        benchmark::DoNotOptimize(window.window().grabWindow());
        presenter = window.item("presetsPage").findChild<PresetsPagePresenter*>();
    }

    [[nodiscard]] QQuickItem& list() const { return window.item("presetsList"); }
    /// The rows that exist and are drawn; the list keeps a few more hidden, to use again.
    [[nodiscard]] int delegateCount() const {
        const auto rows = list().property("contentItem").value<QQuickItem*>()->childItems();
        return static_cast<int>(std::ranges::count_if(rows, &QQuickItem::isVisible));
    }

    /// From the action to the window drawn: milliseconds of the clock, and of this thread's processor time.
    std::pair<double, double> drawnAfter(const std::function<void()>& action) const {
        return lq::drawnAfter(window.window(), action);
    }

    StudioRig rig;
    WindowDriver window;
    bool isReady = false;
    PresetsPagePresenter* presenter = nullptr;
};

struct Figures {
    double total = 0;
    double slowest = 0;
    double working = 0;
    double costliest = 0;
    int count = 0;

    void add(std::pair<double, double> milliseconds) {
        total += milliseconds.first;
        slowest = std::max(slowest, milliseconds.first);
        working += milliseconds.second;
        costliest = std::max(costliest, milliseconds.second);
        ++count;
    }
    void report(benchmark::State& state, const std::string& name) const {
        state.counters[name + "_mean_ms"] = count > 0 ? total / count : 0;
        state.counters[name + "_slowest_ms"] = slowest;
        state.counters[name + "_cpu_mean_ms"] = count > 0 ? working / count : 0;
        state.counters[name + "_cpu_slowest_ms"] = costliest;
    }
};

/// The page with the catalog, or none once the benchmark is skipped.
std::unique_ptr<PresetsPageBench> benchOrSkip(benchmark::State& state) {
    const auto catalog = catalogFile();
    if (!catalog) {
        state.SkipWithError("no catalog: set LUMAQUINTREL_CATALOG");
        return nullptr;
    }
    auto bench = std::make_unique<PresetsPageBench>(*catalog, static_cast<std::size_t>(state.range(0)));
    if (!bench->isReady || !bench->presenter) {
        state.SkipWithError("the catalog did not load");
        return nullptr;
    }
    return bench;
}

/// A letter typed into the empty search, which lists every model that holds it in place of the brands, and its
/// erasure, which brings the brands back. The letters take turns, so that each search lists other models.
void SearchKeystroke(benchmark::State& state) {
    const auto made = benchOrSkip(state);
    if (!made)
        return;
    PresetsPageBench& bench = *made;
    bench.window.click(bench.window.at("presetsSearch"));
    constexpr std::string_view letters = "sahkbe";
    Figures typing;
    Figures erasing;
    Figures still;
    // The first letter of the page draws its rows' curves and letters for the first time; in the first benchmark of
    // a run it is the first letter since the program started.
    double firstLetter = 0;
    int largestDelegateCount = 0;
    for (auto _ : state) {
        const char letter = letters[static_cast<std::size_t>(typing.count) % letters.size()];
        typing.add(bench.drawnAfter([&] { bench.window.type(QString{QChar{letter}}); }));
        if (typing.count == 1)
            firstLetter = typing.total;
        largestDelegateCount = std::max(largestDelegateCount, bench.delegateCount());
        erasing.add(bench.drawnAfter([&] { bench.window.key(Qt::Key_Backspace); }));
        still.add(bench.drawnAfter([] {}));
    }
    still.report(state, "unchanged");
    typing.report(state, "type");
    erasing.report(state, "erase");
    state.counters["type_first_ms"] = firstLetter;
    state.counters["rows"] = bench.presenter->rows()->rowCount();
    state.counters["delegates"] = largestDelegateCount;
}

/// The first letter typed after the page opens, each time on a page made anew.
void FirstKeystroke(benchmark::State& state) {
    const auto made = benchOrSkip(state);
    if (!made)
        return;
    PresetsPageBench& bench = *made;
    Figures typing;
    for (auto _ : state) {
        state.PauseTiming();
        bench.rig.studio().show(StudioPage::equalizer);
        bench.window.settle();
        bench.rig.studio().show(StudioPage::presets);
        bench.window.settle();
        bench.window.click(bench.window.at("presetsSearch"));
        state.ResumeTiming();
        typing.add(bench.drawnAfter([&] { bench.window.type("s"); }));
    }
    typing.report(state, "type");
}

/// One notch of the wheel at a time through the brand with the most models, opened.
void ScrollOpenBrand(benchmark::State& state) {
    const auto made = benchOrSkip(state);
    if (!made)
        return;
    PresetsPageBench& bench = *made;
    const AutoEqBrandIndex index{*bench.rig.autoEqCatalog.catalog()};
    const auto largest = std::ranges::max_element(index.brands, {}, &AutoEqBrand::modelCount);
    bench.presenter->toggleBrand(QString::fromStdString(largest->id));
    bench.presenter->chooseRow(QString::fromStdString("in-brand:autoeq:" + largest->profiles.front()->id));
    bench.window.settle();

    const QPointF middle = bench.window.at("presetsList");
    Figures frames;
    int largestDelegateCount = 0;
    int notches = 0;
    for (auto _ : state) {
        // Down through the brand and back up again, so that every frame scrolls.
        const int direction = (notches++ / 40) % 2 == 0 ? 1 : -1;
        frames.add(bench.drawnAfter([&] { bench.window.scroll(middle, direction); }));
        largestDelegateCount = std::max(largestDelegateCount, bench.delegateCount());
    }
    frames.report(state, "frame");
    state.counters["models"] = largest->modelCount;
    state.counters["rows"] = bench.presenter->rows()->rowCount();
    state.counters["delegates"] = largestDelegateCount;
}

BENCHMARK(SearchKeystroke)->ArgName("own presets")->Arg(0)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(FirstKeystroke)->ArgName("own presets")->Arg(0)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ScrollOpenBrand)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace lq
