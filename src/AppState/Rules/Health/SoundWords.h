#pragma once

#include "AppState/Rules/Health/SoundVerdict.h"
#include "CaptureEvents/CaptureSnapshot.h"
#include "Platform/Text/Calendar.h"

#include <optional>
#include <string>
#include <string_view>

/// The sentences of the settings page's Sound section.
namespace lq::SoundWords {

struct Facts {
    SoundVerdict verdict = SoundVerdict::healthy;
    std::optional<std::string> checkSummary;  ///< Of the last report, if there is one.
    bool isRebuildPending = false;
    bool permissionRequired = false;
    bool pipelineIsRunning = false;
    std::optional<SoundTrouble> trouble;
    bool isWaitingForSound = false;
};

/// The line under the verdict.
[[nodiscard]] std::string detail(const Facts& facts, WallTime now, const Calendar& calendar);

[[nodiscard]] std::string_view diagnosticsHint(bool isRebuildPending, bool permissionRequired, bool isWaitingForSound);

[[nodiscard]] std::string troubleSentence(const SoundTrouble& trouble, WallTime now, const Calendar& calendar);
/// What follows "since": "14:05", "yesterday at 23:59", "3 Mar at 08:00".
[[nodiscard]] std::string troubleTime(const SoundTrouble& trouble, WallTime now, const Calendar& calendar);

/// `when` is the `ReportTimeText` of the report.
[[nodiscard]] std::string checkSummary(bool allPassed, int failedCount, int totalCount, std::string_view when);

[[nodiscard]] std::string perAppVolumeSummary(int count);

/// The last rebuild of the audio path: "Device · 812 ms".
[[nodiscard]] std::string transitionText(const CaptureSnapshot& path);

inline constexpr std::string_view reportCaption = "Everything the last check found, ready to send to us.";
[[nodiscard]] std::string reportMailNote();

}  // namespace lq::SoundWords
