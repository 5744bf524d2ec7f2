/*
 * Each function builds its text from its arguments alone and keeps no state, so a caller has to
 * ask again when a volume, a mute or the list of apps changes. Where several facts hold at once,
 * the order of the checks decides which sentence wins. Volumes are worded through `percent`, and a
 * full mixer is judged against `ceiling`.
 */
#include "Lumaquintrel/Studio/Mixer/MixerWords.h"

#include "AppState/Rules/Mixer/MixerRows.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lq::MixerWords {

int percent(double gain) {
    // Rounds, since a plain cast would lose a percent: 0.29 * 100 is just under 29 in a double and
    // would be cut to 28. Nothing is clamped here, so a gain of 1.2 gives 120.
    return static_cast<int>(std::lround(gain * 100));
}

// The first state that holds wins: not running, then no free slot, then muted, then the route. A
// muted app routed to "Speakers" reads "Muted · Speakers", without the "No EQ" that it shows when
// unmuted.
std::string statusLine(const MixerRow& row, const std::optional<AppRouteDestination>& route) {
    if (row.state == MixerRow::State::notRunning)
        return "Not running";
    if (row.isBlockedByCeiling)
        return "Needs a free slot";
    if (row.setting.isMuted)
        return route ? "Muted \u00B7 " + route->deviceName : "Muted";
    return route ? route->deviceName + " \u00B7 No EQ" : std::string{};
}

std::string moveHelp(const std::string& name, const AppVolumeSetting& otherApps) {
    const std::string start = "Move to Other apps. " + name + " will share the Other apps volume";
    if (otherApps.isMuted)
        return start + ", which is muted.";
    return start + ", " + std::to_string(percent(otherApps.gain)) + "%.";
}

std::optional<std::string> limitLine(const std::vector<MixerRow>& rows, int ownVolumeCount) {
    // A footnote that can be acted on goes before the sentence of the full mixer; one that can't
    // is passed over, and the count decides.
    if (const auto note = MixerRows::footnote(rows); note && note->isActionable)
        return note->text;
    if (ownVolumeCount >= ceiling)
        return "The mixer is full. Move an app to Other apps to adjust another.";
    return std::nullopt;
}

std::string countText(const std::vector<MixerRow>& controlled, int ownVolumeCount) {
    const auto blocked = static_cast<int>(std::ranges::count_if(controlled, &MixerRow::isBlockedByCeiling));
    // Blocked apps count among the own volumes but hold no bus, so they are taken off: 17 with 2
    // blocked reads "15 of 15". The floor at 0 keeps a negative number out of the text if more are
    // blocked than counted.
    return std::to_string(std::max(ownVolumeCount - blocked, 0)) + " of " + std::to_string(ceiling) +
           " with own volume";
}

std::string otherAppsCaption(bool isMuted, bool isPanelEmpty, bool hasOpenApps) {
    const std::string muted = isMuted ? "Muted. " : "";
    if (!isPanelEmpty)
        return muted + "These apps share one volume.";
    // An empty panel has two causes: apps are open but none is left to share, or no app is there
    // yet.
    return muted + (hasOpenApps ? "Every open app has its own volume." : "Apps show up here when they use audio.");
}

std::string poolHelp(const std::string& name, bool isFull) {
    if (isFull)
        return "The mixer is full. Move an app to Other apps first.";
    return "Gives " + name + " its own volume, starting at the level it plays now";
}

std::string hiddenSpoken(int count) {
    // Only 1 takes the singular, so 0 reads "0 hidden apps".
    return std::to_string(count) + " hidden " + (count == 1 ? "app" : "apps");
}

std::string hiddenHeader(int count) {
    return std::to_string(count) + " hidden";
}

std::string_view foldState(bool isOpen) {
    return isOpen ? "Shown" : "Folded";
}

std::string percentText(int percent) {
    return std::to_string(percent) + "%";
}

std::string spokenPercent(int percent) {
    return std::to_string(percent) + " percent";
}

std::string_view muteVerb(bool isMuted) {
    return isMuted ? "Unmute" : "Mute";
}

std::string muteTitle(std::string_view name, bool isMuted) {
    // Formatted, as `+` does not join the views: true and "Other apps" give "Unmute Other apps".
    return fmt::format("{} {}", muteVerb(isMuted), name);
}

std::string_view moduleHelp(bool isInert) {
    return isInert ? "" : "Drag to change the volume. Double-click for 100%. Right-click for more.";
}

std::string volumeName(std::string_view name) {
    return fmt::format("{} volume", name);
}

std::string moveTitle(std::string_view name) {
    return fmt::format("Move {} to Other apps", name);
}

std::string adjustTitle(std::string_view name) {
    return fmt::format("Adjust {} on its own", name);
}

std::string showTitle(std::string_view name) {
    return fmt::format("Show {}", name);
}

std::string outputTitle(std::string_view name) {
    return fmt::format("Output for {}", name);
}

std::string showHelp(std::string_view name) {
    return fmt::format("Show {} in the list again", name);
}

}  // namespace lq::MixerWords
