#pragma once

#include <string>
#include <string_view>

/// The words of the confirmation before uninstalling and of the failure after it.
namespace lq::UninstallDialog {

inline constexpr std::string_view confirmTitle = "Uninstall Lumaquintrel?";
inline constexpr std::string_view confirmMessage =
    "This moves the app, your presets and your settings to the Trash. It also turns off Launch at login and removes "
    "Lumaquintrel’s audio permission. Sound keeps playing, just without the equalizer.";
inline constexpr std::string_view cancelButton = "Cancel";
inline constexpr std::string_view confirmButton = "Uninstall";

inline constexpr std::string_view failureTitle = "Lumaquintrel couldn’t uninstall";

/// "Nothing was removed. Please try again.", and the detail on a line of its own when there is one.
[[nodiscard]] inline std::string failureMessage(std::string_view detail) {
    std::string message = "Nothing was removed. Please try again.";
    if (!detail.empty())
        message.append("\n").append(detail);
    return message;
}

}  // namespace lq::UninstallDialog
