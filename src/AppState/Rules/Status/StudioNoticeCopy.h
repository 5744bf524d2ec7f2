#pragma once

#include "CaptureEvents/UnsupportedOutput.h"

#include <string>
#include <string_view>

/// The sentences about an equalizer that is paused or unusable, and about settings in trouble.
namespace lq::StudioNoticeCopy {

/// Why an output cannot be equalized, as the path says it.
using UnsupportedOutputReason = UnsupportedOutput;

[[nodiscard]] std::string unsupportedOutputDetail(std::string_view name, const UnsupportedOutputReason& reason,
                                                  bool isEqualizerOn);
[[nodiscard]] std::string notSavedDetail(std::string_view reason);
[[nodiscard]] std::string unreadableDetail(std::string_view text);
/// When the file could not be moved aside, and stays where it was.
[[nodiscard]] std::string leftInPlaceDetail(std::string_view text);
/// When another program replaced or changed the file while this one ran; `setAsideName` is where that file went, and
/// `isReplaced` whether the current settings then took its place.
[[nodiscard]] std::string changedOutsideDetail(std::string_view setAsideName, bool isReplaced = true);

inline constexpr std::string_view newerSettingsDetail =
    "They were saved by a newer version of Lumaquintrel, so this version left them untouched. "
    "Changes you make now last until you quit and are not saved. Update Lumaquintrel to use your settings.";

inline constexpr std::string_view anotherCopyDetail =
    "Another copy of Lumaquintrel is already equalizing your sound, so this one leaves it alone rather than "
    "equalizing it twice. Use the other copy, or quit it and choose Restart Audio here.";

inline constexpr std::string_view waitingForSoundDetail =
    "It turns back on as soon as sound reaches it. If you hear sound and it stays off, system audio access is off.";

inline constexpr std::string_view waitingForSoundHelp =
    "Equalizer paused. It turns back on as soon as sound reaches it. "
    "If you hear sound and it stays off, system audio access is off. Click to check again.";

inline constexpr std::string_view nothingToCompare =
    "The equalizer is paused until sound reaches it, so there is nothing to compare.";

inline constexpr std::string_view presetsCannotBeHeard =
    "The equalizer is paused until sound reaches it, so presets cannot be heard right now.";

inline constexpr std::string_view releaseIncompleteAdvice =
    "Part of the old audio path could not be released. Try Restart Audio first. "
    "If your Mac is silent, quitting Lumaquintrel always releases it.";

}  // namespace lq::StudioNoticeCopy
