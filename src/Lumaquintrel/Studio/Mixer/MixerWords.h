#pragma once

#include "AppState/Rules/Mixer/MixerRow.h"
#include "Lumaquintrel/Audio/Mixer/AppRouteDestination.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The sentences and numbers of the Mixer page, picked from the facts that the page holds.
namespace lq::MixerWords {

/// What the bus of every app without a volume of its own is called.
inline constexpr std::string_view otherApps = "Other apps";

// The menus, buttons and labels that read the same whatever the apps.
inline constexpr std::string_view setToFull = "Set to 100%";
inline constexpr std::string_view moveToOtherApps = "Move to Other apps";
/// The accessible name of the sign that Other apps is playing.
inline constexpr std::string_view playing = "Playing";
inline constexpr std::string_view resetAll = "Reset All";
inline constexpr std::string_view resetAllHelp = "Move every app to Other apps at 100%";
inline constexpr std::string_view resetAllQuestion = "Move every app to Other apps at 100%?";
inline constexpr std::string_view adjust = "Adjust";
inline constexpr std::string_view hide = "Hide";
inline constexpr std::string_view show = "Show";

// An app's output button and its menu.
inline constexpr std::string_view output = "Output";
inline constexpr std::string_view defaultOutput = "Default output";
inline constexpr std::string_view outputWithoutEqualizer = "Plays without EQ until Lumaquintrel restarts";

/// The mixer's ceiling of app buses.
inline constexpr int ceiling = 15;

/// A gain 0…1 as a whole percent, halves away from zero.
[[nodiscard]] int percent(double gain);

/// What shows under a module's name; empty for nothing.
[[nodiscard]] std::string statusLine(const MixerRow& row, const std::optional<AppRouteDestination>& route);

[[nodiscard]] std::string moveHelp(const std::string& name, const AppVolumeSetting& otherApps);

/// The sentence of a full mixer, if it is full. `ownVolumeCount` counts the apps with a volume or a route of their own.
[[nodiscard]] std::optional<std::string> limitLine(const std::vector<MixerRow>& rows, int ownVolumeCount);

/// "3 of 15 with own volume": the apps that have their own volume and a bus.
[[nodiscard]] std::string countText(const std::vector<MixerRow>& controlled, int ownVolumeCount);

[[nodiscard]] std::string otherAppsCaption(bool isMuted, bool isPanelEmpty, bool hasOpenApps);

[[nodiscard]] std::string poolHelp(const std::string& name, bool isFull);

/// "2 hidden apps", as read aloud; the fold itself shows `hiddenHeader`, "2 hidden".
[[nodiscard]] std::string hiddenSpoken(int count);
[[nodiscard]] std::string hiddenHeader(int count);
/// Spoken as the fold's value.
[[nodiscard]] std::string_view foldState(bool isOpen);
/// Under the open fold of hidden apps.
inline constexpr std::string_view foldNote = "They still play at the Other apps volume.";

/// "80%" as shown, "80 percent" as read aloud.
[[nodiscard]] std::string percentText(int percent);
[[nodiscard]] std::string spokenPercent(int percent);

/// "Mute" or "Unmute", as the menus offer it; with what it mutes, "Unmute Other apps", as the mute disc is called.
[[nodiscard]] std::string_view muteVerb(bool isMuted);
[[nodiscard]] std::string muteTitle(std::string_view name, bool isMuted);

/// A module's help tag; an app that is not running has none, as only the way back to Other apps is open.
[[nodiscard]] std::string_view moduleHelp(bool isInert);

/// The accessible names of a module's fader and of its way back to Other apps.
[[nodiscard]] std::string volumeName(std::string_view name);
[[nodiscard]] std::string moveTitle(std::string_view name);

/// What a click on an app under Other apps does: "Adjust Music on its own", or for a hidden one "Show Music", with
/// its help tag.
[[nodiscard]] std::string adjustTitle(std::string_view name);
[[nodiscard]] std::string showTitle(std::string_view name);
[[nodiscard]] std::string showHelp(std::string_view name);

/// The button that picks an app's output: "Output for Music".
[[nodiscard]] std::string outputTitle(std::string_view name);

}  // namespace lq::MixerWords
