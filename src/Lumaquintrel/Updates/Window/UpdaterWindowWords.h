#pragma once

#include "Platform/Update/UpdateUserDriver.h"

#include <cstdint>
#include <string>
#include <string_view>

// Every sentence of the updater's window.

namespace lq::UpdaterWindowWords {

inline constexpr std::string_view windowTitle = "Software Update";

inline constexpr std::string_view foundTitle = "A new version of Lumaquintrel is available";
[[nodiscard]] std::string foundMessage(std::string_view newVersion, std::string_view installedVersion);
inline constexpr std::string_view skipThisVersion = "Skip This Version";
inline constexpr std::string_view remindMeLater = "Remind Me Later";
inline constexpr std::string_view installUpdate = "Install Update";

inline constexpr std::string_view downloadingTitle = "Downloading update…";
/// "2.5 MB of 10.0 MB", in megabytes of 1,000,000 bytes.
[[nodiscard]] std::string progressText(std::uint64_t received, std::uint64_t total);
inline constexpr std::string_view cancel = "Cancel";

inline constexpr std::string_view installingTitle = "Installing update…";

inline constexpr std::string_view readyTitle = "The update is installed";
[[nodiscard]] std::string readyMessage(std::string_view newVersion);
inline constexpr std::string_view later = "Later";
inline constexpr std::string_view relaunch = "Relaunch";

inline constexpr std::string_view upToDateTitle = "You’re up to date.";
[[nodiscard]] std::string upToDateMessage(std::string_view installedVersion);
inline constexpr std::string_view ok = "OK";

/// The title and the message of a failure, by the step that failed and, for the install, by why.
[[nodiscard]] std::string errorTitle(UpdateStage stage, const UpdateError& error);
[[nodiscard]] std::string errorMessage(UpdateStage stage, const UpdateError& error, std::string_view installedVersion);

}  // namespace lq::UpdaterWindowWords
