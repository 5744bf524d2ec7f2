/*
 * Picks the update wording from the updater's availability first and from the user's settings
 * second. While the updater is not running, the reason hides whether an update waits, whether
 * checks are automatic and when the last one was. The one-line summary builds on the schedule word
 * and on the last-asked text, so a change to either shows there too.
 */
#include "AppState/Rules/Updates/UpdateWords.h"

namespace lq::UpdateWords {

std::string_view menuTitle(UpdateAvailability availability, bool isUpdateWaiting) {
    if (availability == UpdateAvailability::notInThisBuild)
        return "Check for Updates (not in this build)";
    if (availability == UpdateAvailability::awaitingLicense)
        return "Check for Updates (License Agreement needed)";
    // Past both returns the updater is running, so the menu item reads the same as the button.
    return checkButtonTitle(isUpdateWaiting);
}

std::string_view checkButtonTitle(bool isUpdateWaiting) {
    return isUpdateWaiting ? availableTitle : checkTitle;
}

std::string_view scheduleWord(UpdateAvailability availability, bool checksAutomatically) {
    if (availability == UpdateAvailability::notInThisBuild)
        return "Not in this build";
    if (availability == UpdateAvailability::awaitingLicense)
        return afterLicense;
    return checksAutomatically ? "Checks once a day" : "Automatic checks off";
}

std::string_view scheduleDetail(UpdateAvailability availability, bool checksAutomatically) {
    if (availability == UpdateAvailability::notInThisBuild)
        return neverChecks;
    if (availability == UpdateAvailability::awaitingLicense)
        return afterLicense;
    return checksAutomatically ? "Checks once a day." : "You won’t hear about new versions or fixes until you check.";
}

std::string lastAskedLine(UpdateAvailability availability, bool checksAutomatically, std::optional<WallTime> lastCheck,
                          WallTime now, const Calendar& calendar, const std::string& locale) {
    // scheduleWord ignores `checksAutomatically` in these two states, so the line is either "Not
    // in this build" or the license text.
    if (availability != UpdateAvailability::running)
        return std::string{scheduleWord(availability, checksAutomatically)};
    // With automatic checks off the time of an earlier check is left out, even when `lastCheck`
    // holds one.
    return checksAutomatically ? lastAskedText(lastCheck, now, calendar, locale) : "Only when you check";
}

std::string lastAskedText(std::optional<WallTime> lastCheck, WallTime now, const Calendar& calendar,
                          const std::string& locale) {
    if (!lastCheck)
        return "Not asked yet";
    switch (calendar.daysBetween(*lastCheck, now)) {
    case 0: return "Last asked today at " + calendar.shortTime(*lastCheck, locale);
    case 1: return "Last asked yesterday at " + calendar.shortTime(*lastCheck, locale);
    // Two or more days back, and also a negative count, which arises when the stored check lies on
    // a later day than now, for instance after the clock was set back.
    default: return "Last asked " + calendar.abbreviatedDate(*lastCheck, locale);
    }
}

}  // namespace lq::UpdateWords
