/*
 * Holds the fixed update texts and the functions that choose among them. Functions that return a
 * view point at constants or literals, so the result stays valid for the whole run; those that
 * insert a time or date build a string of their own.
 */
#pragma once

#include "AppState/Rules/Updates/UpdatePolicy.h"
#include "Platform/Text/Calendar.h"

#include <optional>
#include <string>
#include <string_view>

/// What the status menu and the settings page say about updates.
namespace lq::UpdateWords {

inline constexpr std::string_view checkTitle = "Check for Updates…";
inline constexpr std::string_view availableTitle = "Update Available…";
inline constexpr std::string_view neverChecks = "Test builds never check for updates.";
// Returned by both scheduleWord and scheduleDetail, so it has to read well as a short label and as
// the longer explanation.
inline constexpr std::string_view afterLicense = "After the License Agreement";

[[nodiscard]] std::string_view menuTitle(UpdateAvailability availability, bool isUpdateWaiting);
// Takes no availability: a caller that may face a stopped updater has to look at that itself, as
// menuTitle does.
[[nodiscard]] std::string_view checkButtonTitle(bool isUpdateWaiting);

[[nodiscard]] std::string_view scheduleWord(UpdateAvailability availability, bool checksAutomatically);
[[nodiscard]] std::string_view scheduleDetail(UpdateAvailability availability, bool checksAutomatically);

/// `lastAskedText`, or the reason why the updater does not ask by itself.
[[nodiscard]] std::string lastAskedLine(UpdateAvailability availability, bool checksAutomatically,
                                        std::optional<WallTime> lastCheck, WallTime now, const Calendar& calendar,
                                        const std::string& locale);
[[nodiscard]] std::string lastAskedText(std::optional<WallTime> lastCheck, WallTime now, const Calendar& calendar,
                                        const std::string& locale);

}  // namespace lq::UpdateWords
