/*
 * Builds the plain text shared by the switch test reports, taking the verdict as given and not
 * working it out from the failures.
 */
#include "CaptureCore/Diagnostics/SwitchTests/SwitchReportText.h"

#include "CaptureCore/Diagnostics/SnapshotText.h"
#include "Platform/Text/Iso8601.h"

#include <fmt/format.h>

namespace lq {

std::string SwitchReportText::endingWith(const CaptureSnapshot& finalSnapshot,
                                         const std::vector<std::string>& failures) const {
    // The title is a view and is copied here, so it needs to stay valid only until this call
    // returns.
    std::vector<std::string> lines{std::string(title), "Generated: " + iso8601Text(generatedAt),
                                   fmt::format("{} — overall", passed ? "PASS" : "FAIL")};
    lines.insert(lines.end(), findings.begin(), findings.end());
    lines.push_back("Final counters: " + describeCounters(finalSnapshot));
    lines.push_back("Final transition: " + describeLastTransition(finalSnapshot));
    // Without a settle there is no line at all, not an empty one.
    if (const auto settle = settleLine(finalSnapshot))
        lines.push_back(*settle);
    for (const std::string& failure : failures)
        lines.push_back("FAIL — " + failure);
    // Newlines go only between the lines, so the text ends without one.
    return fmt::to_string(fmt::join(lines, "\n"));
}

std::string switchesLine(int completed, int requested, std::uint64_t rebuildCount) {
    return fmt::format("Switches: completed={}/{} rebuilds={}", completed, requested, rebuildCount);
}

}  // namespace lq
