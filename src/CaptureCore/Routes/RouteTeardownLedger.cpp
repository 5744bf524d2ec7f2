/*
 * Puts into words the same three conditions that make `isIncomplete` true, so an abandoned render
 * storage alone still reads as nothing stuck.
 */
#include "CaptureCore/Routes/RouteTeardownLedger.h"

#include <fmt/format.h>

namespace lq {

std::string RouteTeardownLedger::summary() const {
    std::vector<std::string> phrases;
    if (!quarantinedTaps.empty()) {
        // Two quarantined taps share this one phrase and its count, rather than adding one each.
        phrases.push_back(fmt::format("{} undestroyed muted include tap(s): the routed app may be muted everywhere",
                                      quarantinedTaps.size()));
    }
    if (aggregateIsStuck)
        phrases.emplace_back("an aggregate device that could not be destroyed");
    if (renderStorageLeaked)
        phrases.emplace_back("an IOProc whose removal was never confirmed");
    return phrases.empty() ? "nothing is stuck" : fmt::to_string(fmt::join(phrases, "; "));
}

}  // namespace lq
