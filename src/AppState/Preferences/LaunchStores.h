#pragma once

#include "AppState/Rules/Access/SystemAudioAccess.h"
#include "Platform/Storage/Preferences.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The facts that decide how a launch begins.

namespace lq {

struct OnboardingPreferenceStore {
    static constexpr std::string_view key = "onboarding.v1.completed";
    Preferences& defaults;

    [[nodiscard]] bool load() const { return defaults.boolean(key).value_or(false); }
    void markCompleted() const { defaults.setBoolean(key, true); }
};

struct SystemAudioAccessStore {
    static constexpr std::string_view key = "systemAudioAccess.v1";
    Preferences& defaults;

    /// A text that is not known proves nothing, so it reads as `unproven`.
    [[nodiscard]] std::optional<SystemAudioAccess> load() const {
        const std::optional<std::string> text = defaults.string(key);
        if (!text)
            return std::nullopt;
        return fromRawValue<SystemAudioAccess>(*text).value_or(SystemAudioAccess::unproven);
    }

    void save(SystemAudioAccess access) const { defaults.setString(key, rawValue(access)); }
};

/// The version of the agreement that the user accepted.
struct LicenseAcceptanceStore {
    static constexpr std::string_view key = "license.v1.acceptedVersion";
    Preferences& defaults;

    [[nodiscard]] std::optional<std::int64_t> load() const { return defaults.integer(key); }
    void save(std::int64_t version) const { defaults.setInteger(key, version); }
};

}  // namespace lq
