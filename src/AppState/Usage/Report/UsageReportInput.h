/*
 * Defines the facts that go into one usage report. Exact values are narrowed to small
 * enumerations, and each `rawValues` overload supplies the words for one of them. The input struct
 * gathers these with the week's tally, using an empty optional where a fact is not known.
 */
#pragma once

#include "AppState/Rules/Outputs/OutputKind.h"
#include "AppState/Usage/Tally/UsageTally.h"

namespace lq {

enum class UsageOutput { builtin, wired, usb, bluetooth, other };
enum class UsageRate { khz44, khz48, khz96Plus, other };
enum class UsageEqMode { graphic, parametric };
enum class UsageDock { black, navy };

// The parameter has no name because only its type matters: it selects the overload. The words
// follow the order of the enumerators, so keep both lists in step.
constexpr auto rawValues(UsageOutput) {
    return std::array{"builtin", "wired", "usb", "bluetooth", "other"};
}

constexpr auto rawValues(UsageRate) {
    return std::array{"44.1", "48", "96-plus", "other"};
}

constexpr auto rawValues(UsageEqMode) {
    return std::array{"graphic", "parametric"};
}

constexpr auto rawValues(UsageDock) {
    return std::array{"black", "navy"};
}

[[nodiscard]] UsageOutput usageOutput(OutputKind kind);
/// None while the audio path has no format.
[[nodiscard]] std::optional<UsageRate> usageRate(double sampleRate);

/// The choices that the audio controller knows nothing of.
struct UsageDesktopSetup {
    bool shortcutOn = false;
    bool loginOn = false;
    UsageDock dock = UsageDock::black;
};

/// The facts of one full report.
struct UsageReportInput {
    std::string copyNumber;
    std::optional<std::string> headphonesID;
    UsageOutput output = UsageOutput::other;
    // None is distinct from `UsageRate::other`, which stands for a real rate outside the named
    // ones.
    std::optional<UsageRate> outputRate;
    UsageEqMode mode = UsageEqMode::graphic;
    bool autoGain = false;
    std::optional<UsagePresetKind> preset;
    // None means not known; zero means that there are no saved presets.
    std::optional<UsageCount> savedPresets;
    UsageCount mixerApps = 0;  ///< With settings of their own.
    UsageDesktopSetup desktop;
    std::optional<double> cpuPercent;
    std::optional<double> memoryMegabytes;
    UsageTally tally;
    bool includesCrashFacts = false;
};

}  // namespace lq
