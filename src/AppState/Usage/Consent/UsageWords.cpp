/*
 * Chooses the detail text for the two sharing toggles. Both public functions pass their own
 * description to `toggleDetail`, which gives it only when nothing stands in the way of sharing,
 * and otherwise the reason.
 */
#include "AppState/Usage/Consent/UsageWords.h"

#include "AppState/Rules/Updates/UpdateWords.h"

namespace lq::UsageWords {
namespace {

/// `detail`, or the reason why nothing can be shared.
std::string_view toggleDetail(std::string_view detail, UpdateAvailability availability, bool checksAutomatically) {
    // Asked before the automatic checks, so when both stand in the way the text comes from
    // `UpdateWords::scheduleDetail`.
    if (availability != UpdateAvailability::running)
        return UpdateWords::scheduleDetail(availability, checksAutomatically);
    return checksAutomatically ? detail : needsAutomaticChecks;
}

}  // namespace

std::string_view usageToggleDetail(UpdateAvailability availability, bool checksAutomatically) {
    return toggleDetail(dataDescription, availability, checksAutomatically);
}

std::string_view crashToggleDetail(UpdateAvailability availability, bool checksAutomatically) {
    return toggleDetail(crashDetail, availability, checksAutomatically);
}

}  // namespace lq::UsageWords
