/*
 * Turns the result of a build into one line of text: the bus count, then any degradation, then
 * what the verification found.
 */
#include "CaptureCore/Mixer/MixerTopologyOutcome.h"

#include <fmt/format.h>

namespace lq {

std::string MixerTopologyVerification::summary() const {
    // Tested before the defects, because a verification that did not run has none either and would
    // otherwise read as verified.
    if (coverage == Coverage::notRun) {
        return "verification not run (single-tap path)";
    }
    if (defects.empty()) {
        return fmt::format(
            "exclusion of {} process object(s) across {} include tap(s), tap list and input geometry all verified",
            exclusionObjectCount, includeTapCount);
    }
    std::vector<std::string> descriptions;
    descriptions.reserve(defects.size());
    for (const MixerTopologyDefect& defect : defects) {
        descriptions.push_back(description(defect));
    }
    return fmt::to_string(fmt::join(descriptions, "; "));
}

std::string MixerTopologyOutcome::summary() const {
    std::string text = fmt::format("{} bus(es); ", buses.size());
    // A build without degradation matches neither branch, so a lone bus that was not read back
    // gives "1 bus(es); verification not run (single-tap path)".
    if (const auto* dropped = std::get_if<TopologyDegradation::DroppedBuses>(&degradation)) {
        text += fmt::format("DEGRADED dropped=[{}] ({}); ", fmt::join(dropped->keys, ","), dropped->detail);
    } else if (const auto* global = std::get_if<TopologyDegradation::GlobalOnly>(&degradation)) {
        text += fmt::format("DEGRADED global-only{} ({}); ", global->latched ? " (latched)" : "", global->detail);
    }
    return text + verification.summary();
}

}  // namespace lq
