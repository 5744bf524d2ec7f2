#pragma once

#include "AppState/Rules/Health/SoundCheckMarks.h"
#include "CaptureEvents/CaptureStage.h"

#include <optional>
#include <string>
#include <string_view>

/// What the Sound section says of the four stops of the audio path.
namespace lq::SoundSectionWords {

/// "48 kHz · stereo", "44.1 kHz · 6 channels"; "Format unavailable" without a rate or channels. The same in every
/// locale, as every number the window shows.
[[nodiscard]] std::string formatLine(double sampleRate, int channelCount);

[[nodiscard]] std::string_view stopTitle(CapturePathStop stop);

struct StopFacts {
    SoundStopState state = SoundStopState::on;
    std::optional<CaptureStage> firstFailure;
    int adjustedAppCount = 0;
    std::string formatLine;
};

[[nodiscard]] std::string stopValue(CapturePathStop stop, const StopFacts& facts);

inline constexpr std::string_view runTitle = "Run Diagnostics";
inline constexpr std::string_view runningTitle = "Running…";
inline constexpr std::string_view copyTitle = "Copy Report";
inline constexpr std::string_view copiedTitle = "Copied";
inline constexpr std::string_view reportTitle = "Report";
inline constexpr std::string_view checkingLabel = "Checking";
inline constexpr std::string_view pathHeading = "Audio path";
inline constexpr std::string_view countsHeading = "Since launch";

}  // namespace lq::SoundSectionWords
