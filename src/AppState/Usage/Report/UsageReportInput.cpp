/*
 * Reduces an exact output kind and sample rate to the few coarse values that a usage report
 * carries.
 */
#include "AppState/Usage/Report/UsageReportInput.h"

#include <cmath>

namespace lq {

UsageOutput usageOutput(OutputKind kind) {
    switch (kind) {
    case OutputKind::builtInLaptop:
    case OutputKind::builtInSpeakers: return UsageOutput::builtin;
    case OutputKind::wiredHeadphones: return UsageOutput::wired;
    case OutputKind::airPods:
    case OutputKind::airPodsPro:
    case OutputKind::airPodsMax:
    case OutputKind::bluetooth: return UsageOutput::bluetooth;
    case OutputKind::usb: return UsageOutput::usb;
    default: return UsageOutput::other;
    }
}

std::optional<UsageRate> usageRate(double sampleRate) {
    // Written as a negation so that NaN, which fails every comparison, ends here together with
    // zero and negative rates.
    if (!(sampleRate > 0))
        return std::nullopt;
    if (std::round(sampleRate) == 44'100)
        return UsageRate::khz44;
    if (std::round(sampleRate) == 48'000)
        return UsageRate::khz48;
    // Infinity passes the first test, so it is ruled out here and becomes `other`, as 32,000 does;
    // 96,000 gives `khz96Plus`.
    return std::isfinite(sampleRate) && sampleRate >= 88'200 ? UsageRate::khz96Plus : UsageRate::other;
}

}  // namespace lq
