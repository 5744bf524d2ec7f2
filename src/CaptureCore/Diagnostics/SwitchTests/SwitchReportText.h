#pragma once

#include "CaptureEvents/CaptureSnapshot.h"
#include "Platform/Runtime/Clocks.h"

#include <string>
#include <string_view>
#include <vector>

namespace lq {

/// A switch test reads the final state this long after its last switch, so that a late rebuild is in its report.
inline constexpr Duration pauseBeforeFinalReading = 400ms;

/// What the reports of the two switch tests have in common: a heading and a verdict, the test's own findings, the
/// pipeline's final state, and the failures.
struct SwitchReportText {
    std::string_view title;
    WallTime generatedAt;
    bool passed = false;
    std::vector<std::string> findings;

    [[nodiscard]] std::string endingWith(const CaptureSnapshot& finalSnapshot,
                                         const std::vector<std::string>& failures) const;
};

/// "Switches: completed=…/… rebuilds=…"
[[nodiscard]] std::string switchesLine(int completed, int requested, std::uint64_t rebuildCount);

}  // namespace lq
