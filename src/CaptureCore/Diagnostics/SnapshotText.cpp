/*
 * Formats parts of a snapshot as single lines, without a line break at the end. A value that is
 * absent gets a word of its own, so that it is not mistaken for zero or for a no.
 */
#include "CaptureCore/Diagnostics/SnapshotText.h"

#include <fmt/core.h>

namespace lq {
namespace {

// Keeps three answers apart: yes, no and not recorded.
std::string_view wordFor(std::optional<bool> fact, std::string_view whenTrue, std::string_view whenFalse) {
    if (!fact)
        return "unknown";
    return *fact ? whenTrue : whenFalse;
}

}  // namespace

std::string describeCounters(const CaptureSnapshot& snapshot) {
    return fmt::format("callbacks={} nonZero={} dropouts={} renderFaults={}", snapshot.callbackCount,
                       snapshot.nonZeroBufferCount, snapshot.dropoutCount, snapshot.renderFaultCount);
}

std::string describeLastTransition(const CaptureSnapshot& snapshot) {
    const auto& reason = snapshot.lastDeviceRebuildReason;
    const auto& milliseconds = snapshot.lastDeviceRebuildDurationMilliseconds;
    const auto& dropouts = snapshot.lastDeviceRebuildDropoutDelta;
    // A missing dropout count reads as unknown and not as none, which could pass for no dropouts
    // at all.
    return fmt::format("reason={} duration={} dropouts={}", reason ? rawValue(*reason) : "none",
                       milliseconds ? fmt::format("{:.1f}ms", *milliseconds) : "none",
                       dropouts ? std::to_string(*dropouts) : "unknown");
}

std::optional<std::string> settleLine(const CaptureSnapshot& snapshot) {
    // The wait decides whether there is a line at all; the other two facts may be absent and then
    // read as unknown.
    if (!snapshot.lastSettleMilliseconds)
        return std::nullopt;
    return fmt::format("Last settle: waited={:.0f}ms endedBy={} appOutputChangedDuringBuild={}",
                       *snapshot.lastSettleMilliseconds, wordFor(snapshot.lastSettleEndedByCap, "cap", "quiet"),
                       wordFor(snapshot.lastSettleProcessOutputChanged, "yes", "no"));
}

}  // namespace lq
