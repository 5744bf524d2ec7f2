#pragma once

/// Which analysis is worth running for what can be seen now.
namespace lq::AnalyzerTransportRule {

struct Demand {
    bool isSpectrumVisible = false;
    bool areMetersActive = false;
    bool isStudioVisible = false;
    bool isWaveActive = false;  ///< The menu bar's.
};

struct Plan {
    bool runsMeter = false;
    bool runsFFT = false;
    bool runsWaveIdle = false;  ///< The wave needs its own idle rule, because the meters' does not run.
    bool waveOnly = false;

    bool operator==(const Plan&) const = default;
};

[[nodiscard]] constexpr Plan plan(const Demand& demand) {
    const bool runsMeter = demand.areMetersActive && demand.isStudioVisible;
    const bool runsFFT = demand.isSpectrumVisible && demand.isStudioVisible;
    return {.runsMeter = runsMeter,
            .runsFFT = runsFFT,
            .runsWaveIdle = demand.isWaveActive && !runsMeter,
            .waveOnly = demand.isWaveActive && !runsMeter && !runsFFT};
}

[[nodiscard]] constexpr bool needsSampling(const Demand& demand) {
    return plan(demand) != Plan{};
}

}  // namespace lq::AnalyzerTransportRule
