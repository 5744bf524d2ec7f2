#pragma once

#include "CaptureEvents/CaptureSnapshot.h"
#include "CaptureEvents/CaptureStage.h"
#include "Platform/Runtime/Clocks.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

/// The result of one group of stages.
struct CaptureStopResult {
    bool passed = true;
    std::optional<CaptureStage> firstFailure;

    bool operator==(const CaptureStopResult&) const = default;
};

/// The result of a diagnostics run.
struct CaptureDiagnosticsReport {
    WallTime generatedAt;
    std::vector<CaptureStageReport> stages;    ///< In the order in which the run produced them.
    CaptureSnapshot snapshot;                  ///< At the end of the run.
    std::optional<std::string> buildIdentity;  ///< The pipeline leaves it for the application to fill.

    [[nodiscard]] bool allStagesPassed() const;

    /// An entry for every stop. One that has no stage in the report passes.
    [[nodiscard]] std::map<CapturePathStop, CaptureStopResult> firstFailureByStop() const;

    /// What the user copies. The version is `HostIdentity::operatingSystemVersion`.
    [[nodiscard]] std::string text(std::string_view operatingSystemVersion) const;

    bool operator==(const CaptureDiagnosticsReport&) const = default;
};

}  // namespace lq
