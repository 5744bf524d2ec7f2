/*
 * Holds the fixed texts for the question about usage data and for the toggles that go with it, and
 * declares two functions that give a toggle's detail line from the state of update checks. The
 * constants are inline, so the sources that include them share one definition of each.
 */
#pragma once

#include "AppState/Rules/Updates/UpdatePolicy.h"

#include <string_view>

/// What the usage question and the sharing toggles say.
namespace lq::UsageWords {

inline constexpr std::string_view askTitle = "Help us make Lumaquintrel even better?";
inline constexpr std::string_view askMessage = "This sends us usage statistics and crash reports.";
inline constexpr std::string_view askFootnote = "You can turn it off any time.";
inline constexpr std::string_view askDetails = "Details";
inline constexpr std::string_view askDecline = "No thanks";
inline constexpr std::string_view askAccept = "Yes";
// These sentences make promises about the name, the random number, the one-year limit and deletion
// on turning off, so the text and the handling of the data have to change together.
inline constexpr std::string_view dataDescription =
    "Data about your setup, how the app is used and how well it runs. It never includes your name. "
    "We keep it under a random number for up to a year, and delete it when you turn this off.";
inline constexpr std::string_view privacyNotice = "Privacy notice";

inline constexpr std::string_view usageToggleTitle = "Help us improve Lumaquintrel";
inline constexpr std::string_view crashToggleTitle = "Send crash reports automatically";
inline constexpr std::string_view crashOnlyToggleTitle = "Send only crash reports automatically";
inline constexpr std::string_view crashDetail =
    "Help us improve your experience. It lets us find and fix crashes sooner.";
inline constexpr std::string_view needsAutomaticChecks = "Needs automatic update checks.";

[[nodiscard]] std::string_view usageToggleDetail(UpdateAvailability availability, bool checksAutomatically);
[[nodiscard]] std::string_view crashToggleDetail(UpdateAvailability availability, bool checksAutomatically);

}  // namespace lq::UsageWords
