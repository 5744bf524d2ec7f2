#pragma once

#include "AppState/Usage/Consent/UsageAnswers.h"
#include "Platform/Storage/Preferences.h"

namespace lq {

/// Keeps one answer. Anything else that is stored reads as unanswered.
class UsageAnswerStore {
public:
    [[nodiscard]] std::optional<UsageAnswer> load() const {
        return fromRawValue<UsageAnswer>(defaults_.string(key_).value_or(""));
    }

    void save(UsageAnswer answer) const { defaults_.setString(key_, rawValue(answer)); }

protected:
    UsageAnswerStore(Preferences& defaults, std::string_view key) : defaults_(defaults), key_(key) {}

private:
    Preferences& defaults_;
    std::string_view key_;
};

struct UsageSharingStore : UsageAnswerStore {
    explicit UsageSharingStore(Preferences& defaults) : UsageAnswerStore(defaults, "usageSharing.v1") {}
};

struct CrashSharingStore : UsageAnswerStore {
    explicit CrashSharingStore(Preferences& defaults) : UsageAnswerStore(defaults, "crashSharing.v1") {}

    /// The question that the user is asked covers both, so this follows the usage answer until it is set on its own.
    [[nodiscard]] std::optional<UsageAnswer> answer(std::optional<UsageAnswer> fallback) const {
        const std::optional<UsageAnswer> stored = load();
        return stored ? stored : fallback;
    }
};

}  // namespace lq
