/*
 * Converts rebuild reasons to their names and back through one table indexed by the enumerator's
 * value, so the table and the enum must keep the same order.
 */
#include "CaptureEvents/CaptureRebuildReason.h"

#include <algorithm>
#include <array>

namespace lq {
namespace {

/// In the order of the cases.
constexpr auto names = std::to_array<std::string_view>({
    "defaultOutput",
    "outputFormat",
    "renderFault",
    "sleepWake",
    "mixerTopology",
    "processList",
    "serviceRestart",
    "silentStall",
    "manualRestart",
    "idle",
});
// Checks the count only, and only while `idle` stays the last case.
static_assert(names.size() == static_cast<std::size_t>(CaptureRebuildReason::idle) + 1);

}  // namespace

std::string_view rawValue(CaptureRebuildReason reason) {
    return names.at(static_cast<std::size_t>(reason));
}

std::optional<CaptureRebuildReason> captureRebuildReasonFrom(std::string_view text) {
    const auto* const found = std::ranges::find(names, text);
    if (found == names.end()) {
        // The match is exact, including upper and lower case. "sleepWake" is found at index 3,
        // which is the value of that enumerator.
        return std::nullopt;
    }
    return static_cast<CaptureRebuildReason>(found - names.begin());
}

}  // namespace lq
