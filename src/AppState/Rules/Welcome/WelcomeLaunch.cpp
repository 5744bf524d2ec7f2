/*
 * Decides how a launch begins, whether the agreement must be shown, and what follows once it is
 * accepted. The follow-up takes the launch decision as its input, so that one has to be made
 * first.
 */
#include "AppState/Rules/Welcome/WelcomeLaunch.h"

namespace lq {

WelcomeLaunch welcomeLaunch(bool onboardingCompleted, std::optional<SystemAudioAccess> stored) {
    if (!onboardingCompleted)
        return WelcomeLaunch::welcome;
    if (stored == SystemAudioAccess::unproven)
        return WelcomeLaunch::askThenStart;
    if (stored == SystemAudioAccess::refused)
        return WelcomeLaunch::permissionPage;
    // An empty `stored` equals neither value above, so a missing record starts like any other
    // state.
    return WelcomeLaunch::start;
}

LicenseGate licenseGate(std::optional<std::int64_t> acceptedVersion, std::int64_t currentVersion) {
    if (!acceptedVersion)
        return LicenseGate::firstTime;
    // An accepted version above the current one also passes: 3 against 2 is accepted.
    return *acceptedVersion < currentVersion ? LicenseGate::changed : LicenseGate::accepted;
}

LicenseFollowUp licenseFollowUp(WelcomeLaunch launch) {
    switch (launch) {
    case WelcomeLaunch::welcome:
    case WelcomeLaunch::askThenStart: return LicenseFollowUp::permissionPage;
    case WelcomeLaunch::permissionPage: return LicenseFollowUp::close;
    case WelcomeLaunch::start: break;
    }
    return LicenseFollowUp::closeAndStart;
}

}  // namespace lq
