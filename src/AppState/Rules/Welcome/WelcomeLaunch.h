#pragma once

#include "AppState/Rules/Access/SystemAudioAccess.h"

#include <cstdint>
#include <optional>

namespace lq {

/// How a launch begins.
enum class WelcomeLaunch { welcome, permissionPage, askThenStart, start };

[[nodiscard]] WelcomeLaunch welcomeLaunch(bool onboardingCompleted, std::optional<SystemAudioAccess> stored);

/// Whether the agreement must be shown, and why.
enum class LicenseGate { accepted, firstTime, changed };

[[nodiscard]] LicenseGate licenseGate(std::optional<std::int64_t> acceptedVersion, std::int64_t currentVersion);

/// What the welcome flow does once the user agrees.
enum class LicenseFollowUp { permissionPage, closeAndStart, close };

[[nodiscard]] LicenseFollowUp licenseFollowUp(WelcomeLaunch launch);

}  // namespace lq
