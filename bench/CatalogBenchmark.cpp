// With 8,000 corrections, decoding and the brand index should take under 300 ms together, and a search under 5 ms.

#include "AppState/Catalog/AutoEqBrandIndex.h"
#include "AppState/Catalog/MultiWordBrands.h"
#include "support/EqualizerFixtures.h"

#include <benchmark/benchmark.h>

#include <random>

namespace lq {
namespace {

// Headphones are numbered from 0 to 7999, and matchDevice looks for number 4201, so a count below
// 4202 would leave that model out of the catalog.
constexpr std::size_t correctionCount = 8000;

/// Some 700 brands, of one word and of several, and a few names that need Unicode's folding.
Headphone headphone(std::size_t number) {
    constexpr std::array series{"Studio", "Buds Pro", "HD", "Monitor (ANC on)", "Reference", "Air", "Wireless"};
    constexpr std::array sources{"RTINGS", "Listening Lab", "Ear Review"};
    // One in eight gets a brand from the multi-word list. Of the others, those with a remainder of
    // 1 by 50 get the accented name: 4201 becomes "Écho1 Buds Pro 4201", from "Listening Lab".
    const std::string brand = number % 8 == 0 ? std::string{multiWordBrands[number / 8 % multiWordBrands.size()]}
                                              : fmt::format("{}{}", number % 50 == 1 ? "Écho" : "Brand", number % 600);
    // The number at the end keeps every name distinct, though brands, series and sources repeat.
    return {fmt::format("{} {} {}", brand, series[number % series.size()], number), sources[number % sources.size()]};
}

const std::string& document() {
    // Built on the first call and kept until the program ends. The benchmarks call this before
    // their loops, so the building is not timed.
    static const std::string bytes = [] {
        std::vector<Headphone> headphones;
        for (std::size_t number = 0; number < correctionCount; ++number)
            headphones.push_back(headphone(number));
        AutoEqCatalog catalog = catalogOf(headphones);

        // Measured values have more digits to read than the fixture's round ones.
        std::minstd_rand random;
        // Gains run from -12.0 to 12.0 in steps of 0.1. The cast to int comes before the
        // subtraction because the generator's unsigned result would wrap below zero.
        const auto gain = [&] { return static_cast<float>(static_cast<int>(random() % 241) - 120) / 10; };
        for (AutoEqCatalogProfile& profile : catalog.profiles) {
            std::ranges::generate(profile.fixedBandGainsDb, gain);
            // Each filter keeps its type and gets 20 to 10019 as its second value and 0.20 to 5.99
            // as its last. The generator has its default seed, so every run measures the same
            // values.
            for (AutoEqCatalogFilter& filter : profile.parametricFilters)
                filter = {filter.type, 20.0 + static_cast<double>(random() % 10000), gain(),
                          (20.0 + static_cast<double>(random() % 580)) / 100};
        }
        return catalog.encode();
    }();
    return bytes;
}

void decodeAndIndex(benchmark::State& state) {
    const std::string& bytes = document();
    for (auto _ : state) {
        // Decoded anew in each iteration, so the time also includes destroying the catalog and its
        // index.
        const AutoEqCatalog catalog = AutoEqCatalog::decode(bytes);
        benchmark::DoNotOptimize(AutoEqBrandIndex{catalog});
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
}

void search(benchmark::State& state, std::string_view query) {
    const AutoEqCatalog catalog = AutoEqCatalog::decode(document());
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog.search(query, catalog.profileCount));
    // Searches once more after the timed loop, so that counting the matches adds nothing to the
    // measured time.
    state.counters["matches"] = static_cast<double>(catalog.search(query, catalog.profileCount).size());
}

void matchDevice(benchmark::State& state) {
    const AutoEqCatalog catalog = AutoEqCatalog::decode(document());
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog.profilesMatching("Zoë’s Buds Pro 4201"));
}

BENCHMARK(decodeAndIndex)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(search, oneLetter, "e")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, model, "hd 600")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, sourceAndFormFactor, "rtings over ear")->Unit(benchmark::kMillisecond);
BENCHMARK(matchDevice)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lq
