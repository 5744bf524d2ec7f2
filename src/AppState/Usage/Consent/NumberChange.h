#pragma once

#include "AppState/Usage/Consent/UsageAnswers.h"

namespace lq {

/// What a change of the answers does to the copy number. Whatever is withdrawn takes the number with it, because the
/// server can only forget all that it keeps under one.
enum class NumberChange { none, startNew, keep, retire, replace };

[[nodiscard]] constexpr NumberChange numberChangeBetween(UsageAnswers before, UsageAnswers after) {
    if (!before.sharesAnything())
        return after.sharesAnything() ? NumberChange::startNew : NumberChange::none;
    if (!after.sharesAnything())
        return NumberChange::retire;
    const bool withdrawsUsage = isYes(before.usage) && !isYes(after.usage);
    const bool withdrawsCrash = isYes(before.crash) && !isYes(after.crash);
    return withdrawsUsage || withdrawsCrash ? NumberChange::replace : NumberChange::keep;
}

/// Whether what one answer allows begins from nothing, so that no earlier event is reported under it.
[[nodiscard]] constexpr bool restarts(std::optional<UsageAnswer> before, std::optional<UsageAnswer> after,
                                      NumberChange change) {
    return isYes(after) && (!isYes(before) || change == NumberChange::replace);
}

}  // namespace lq
