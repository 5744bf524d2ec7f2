#pragma once

#include "AppState/Rules/Mixer/MixerRow.h"
#include "Lumaquintrel/Audio/Mixer/AppRouteDestination.h"

#include <optional>
#include <string>
#include <vector>

/// The sentences and numbers of the Mixer page, picked from the facts that the page holds.
namespace lq::MixerWords {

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

/// "2 hidden apps", as read aloud.
[[nodiscard]] std::string hiddenSpoken(int count);

}  // namespace lq::MixerWords
