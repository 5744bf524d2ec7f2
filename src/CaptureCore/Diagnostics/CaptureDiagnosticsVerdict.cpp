/*
 * Holds the pass rules as free functions over plain values, so that they need no pipeline. The
 * dropout stage combines them: it turns two snapshots into counts for the window, then judges
 * those counts.
 */
#include "CaptureCore/Diagnostics/CaptureDiagnosticsVerdict.h"

#include <fmt/core.h>

namespace lq::CaptureDiagnosticsVerdict {

bool deliveryPassed(std::uint64_t count, bool anotherProcessWasPlaying) {
    return count > 0 || !anotherProcessWasPlaying;
}

bool dropoutsPassed(std::uint64_t newDropouts, std::uint64_t newRenderFaults) {
    return newDropouts == 0 && newRenderFaults == 0;
}

// From 120 to 150 gives 30. From 120 to 5 gives 5, where an unsigned subtraction would wrap to a
// huge number.
std::uint64_t windowCount(std::uint64_t earlier, std::uint64_t later) {
    return later < earlier ? later : later - earlier;
}

bool rebuildPassed(const std::optional<std::string>& lastDeviceRebuildError) {
    return !lastDeviceRebuildError;
}

CaptureStageReport dropoutReport(const CaptureSnapshot& before, const CaptureSnapshot& after,
                                 std::string_view secondsText) {
    const std::uint64_t dropouts = windowCount(before.dropoutCount, after.dropoutCount);
    const std::uint64_t renderFaults = windowCount(before.renderFaultCount, after.renderFaultCount);
    // Only the counts of the window decide the pass; the totals since launch are printed for
    // context.
    return {.stage = CaptureStage::dropoutCounter,
            .passed = dropoutsPassed(dropouts, renderFaults),
            .detail = fmt::format("dropouts={}, renderFaults={} in {} s (dropouts={}, renderFaults={} since launch)",
                                  dropouts, renderFaults, secondsText, after.dropoutCount, after.renderFaultCount)};
}

}  // namespace lq::CaptureDiagnosticsVerdict
