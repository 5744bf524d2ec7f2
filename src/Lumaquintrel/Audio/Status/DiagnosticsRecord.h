#pragma once

#include "AppState/Rules/Health/SoundVerdict.h"
#include "CaptureCore/Diagnostics/CaptureDiagnosticsReport.h"

#include <optional>

namespace lq {

/// The last diagnostics run, and whether it still counts.
struct DiagnosticsRecord {
    std::optional<CaptureDiagnosticsReport> report;
    bool isRunning = false;
    bool isSuperseded = false;

    [[nodiscard]] LastSoundCheck lastCheck() const {
        if (!report)
            return LastSoundCheck::none;
        return report->allStagesPassed() ? LastSoundCheck::passed : LastSoundCheck::failed;
    }

    /// A report says nothing of a path to another output, or at another rate.
    void follow(const CaptureSnapshot& path) {
        if (report && path.isRunning &&
            (path.deviceUID != report->snapshot.deviceUID || path.sampleRate != report->snapshot.sampleRate))
            isSuperseded = true;
    }
};

}  // namespace lq
