/*
 * Maps an updater's error code to the step that failed, by fixed lists for check, download and
 * install. A code on none of them gives no step, so a new one goes uncounted until it is listed.
 */
#include "AppState/Usage/Consent/UsagePolicy.h"

#include <algorithm>

namespace lq::UsagePolicy {

std::optional<UsageUpdateStep> updateFailureStep(bool isInUpdaterDomain, int code) {
    const auto isOneOf = [&](std::initializer_list<int> codes) {
        return isInUpdaterDomain && std::ranges::find(codes, code) != codes.end();
    };
    if (isOneOf({1000, 1002}))
        return UsageUpdateStep::check;
    if (isOneOf({2001, 3000, 3001, 3002}))
        return UsageUpdateStep::download;
    if (isOneOf({4000, 4001, 4002, 4003, 4005, 4006, 4009, 4010, 4012}))
        return UsageUpdateStep::install;
    return std::nullopt;
}

}  // namespace lq::UsagePolicy
