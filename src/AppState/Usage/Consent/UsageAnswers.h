#pragma once

#include "Platform/Text/RawValue.h"

#include <optional>

namespace lq {

/// To one of the two questions about sharing. Where it is optional, none means unanswered, and that is never a yes.
enum class UsageAnswer { yes, no };

constexpr auto rawValues(UsageAnswer) {
    return std::array{"yes", "no"};
}

[[nodiscard]] constexpr bool isYes(std::optional<UsageAnswer> answer) {
    return answer == UsageAnswer::yes;
}

/// Whether usage statistics may be sent, and whether crash reports may.
struct UsageAnswers {
    std::optional<UsageAnswer> usage;
    std::optional<UsageAnswer> crash;

    [[nodiscard]] static constexpr UsageAnswers both(UsageAnswer answer) { return {answer, answer}; }

    [[nodiscard]] constexpr bool sharesAnything() const { return isYes(usage) || isYes(crash); }

    // Nothing is counted that no update check would carry.
    [[nodiscard]] constexpr bool countsUsage(bool checksOn) const { return isYes(usage) && checksOn; }
    [[nodiscard]] constexpr bool countsCrashes(bool checksOn) const { return isYes(crash) && checksOn; }
    [[nodiscard]] constexpr bool countsAbnormalExits(bool checksOn) const {
        return countsUsage(checksOn) && countsCrashes(checksOn);
    }

    [[nodiscard]] constexpr bool sendsDailyParameters(bool checksAutomatically) const {
        return checksAutomatically && sharesAnything();
    }

    /// The crash answer to keep when only the usage answer changes.
    [[nodiscard]] constexpr UsageAnswer keptCrashAnswer() const {
        return crash.value_or(usage.value_or(UsageAnswer::no));
    }

    bool operator==(const UsageAnswers&) const = default;
};

}  // namespace lq
