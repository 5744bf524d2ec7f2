#pragma once

#include "AppState/Rules/Health/SoundHealthTracker.h"
#include "AppState/Rules/Status/StudioNotice.h"

#include <optional>
#include <string_view>

namespace lq {

/// The health of the audio path in one word.
enum class SoundVerdict { checking, off, notRunning, recovering, checkFailed, recentMutes, recentDropouts, healthy };

enum class SoundTone { live, error, caution, quiet };

/// How the last diagnostics report came out.
enum class LastSoundCheck { none, passed, failed };

struct SoundFacts {
    bool isRunningDiagnostics = false;
    bool isEnabled = false;
    bool hasDevice = false;  ///< The device's UID is not empty. Its name will not do: that may be a status text.
    std::optional<StudioNotice::Kind> noticeKind;
    LastSoundCheck lastCheck = LastSoundCheck::none;
    std::optional<SoundTrouble> trouble;
    bool isDiagnosticsReportSuperseded = false;  ///< A start with proven access came after the failed check.
};

[[nodiscard]] SoundVerdict soundVerdict(const SoundFacts& facts);

[[nodiscard]] std::string_view title(SoundVerdict verdict);
[[nodiscard]] SoundTone tone(SoundVerdict verdict);
/// No sound passes through the equalizer.
[[nodiscard]] bool isInactive(SoundVerdict verdict);

}  // namespace lq
