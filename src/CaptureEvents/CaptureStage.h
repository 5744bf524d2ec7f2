#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lq {

/// The stages of the audio path, as a diagnostics report lists them.
enum class CaptureStage {
    bundleIdentity,
    defaultOutput,
    processTap,
    aggregate,
    mixerTopology,
    mixerBuses,
    streamFormat,
    ioProc,
    nonZeroInput,
    dropoutCounter,
    deviceRebuild,
    settingsStore,
    teardown,
};

inline constexpr std::array allCaptureStages{
    CaptureStage::bundleIdentity, CaptureStage::defaultOutput, CaptureStage::processTap,
    CaptureStage::aggregate,      CaptureStage::mixerTopology, CaptureStage::mixerBuses,
    CaptureStage::streamFormat,   CaptureStage::ioProc,        CaptureStage::nonZeroInput,
    CaptureStage::dropoutCounter, CaptureStage::deviceRebuild, CaptureStage::settingsStore,
    CaptureStage::teardown,
};

/// The four groups of stages that the user sees.
enum class CapturePathStop { apps, engine, protection, output };

inline constexpr std::array allCapturePathStops{CapturePathStop::apps, CapturePathStop::engine,
                                                CapturePathStop::protection, CapturePathStop::output};

/// The result of one stage.
struct CaptureStageReport {
    CaptureStage stage{};
    bool passed = false;
    std::string detail;  ///< May hold several lines.

    bool operator==(const CaptureStageReport&) const = default;
};

/// The stage's name in reports, log lines and error descriptions.
[[nodiscard]] std::string_view title(CaptureStage stage);
/// What the Settings page shows when the stage failed.
[[nodiscard]] std::string_view shortTitle(CaptureStage stage);
[[nodiscard]] CapturePathStop stop(CaptureStage stage);
/// The stage whose title is exactly `text`.
[[nodiscard]] std::optional<CaptureStage> captureStageFrom(std::string_view text);

[[nodiscard]] std::string_view rawValue(CapturePathStop pathStop);
[[nodiscard]] std::optional<CapturePathStop> capturePathStopFrom(std::string_view text);

}  // namespace lq
