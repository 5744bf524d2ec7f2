#pragma once

#include "AppState/Rules/Mixer/AppVolumeState.h"
#include "AppState/Rules/Mixer/MixerHiddenApps.h"
#include "Lumaquintrel/Audio/Mixer/AppRouteDestination.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lq {

class AppMixer;
class AppRoutes;

/// The apps' volumes and routes, as the window sees them (mixerChanged).
///
/// Main thread. A reference that a getter gives holds until the next operation.
class SoundMixer {
public:
    /// What the mixer needs of the status below it: whether the agreement is still awaited.
    struct StatusHooks {
        std::function<bool()> isAwaitingLicense;
    };

    /// Both references must outlive it.
    SoundMixer(AppMixer& mixer, AppRoutes& routes, StatusHooks status)
        : mixer_(mixer), routes_(routes), status_(std::move(status)) {}

    /// Follow a change to it with `applyAppVolume`, `applyOtherAppsVolume` or `syncMixer`.
    [[nodiscard]] AppVolumeState& appVolumes();
    [[nodiscard]] const AppVolumeState& appVolumes() const;
    void applyAppVolume(const std::string& key);
    void applyOtherAppsVolume();
    void syncMixer(bool save);
    void adjustApp(const std::string& key);
    void moveAppToOtherApps(const std::string& key);
    /// Asks the system which apps use sound now. Nothing tells when that changes, so the page polls.
    [[nodiscard]] std::vector<MixerRow> mixerModel();
    [[nodiscard]] std::vector<MixerRow> appVolumeRows(std::vector<MixerRow> rows) const;
    /// The apps with a volume or a route of their own, each counted once.
    [[nodiscard]] int adjustedAppCount() const;
    [[nodiscard]] const MixerHiddenApps& mixerHiddenApps() const;
    void setMixerHiddenApps(const MixerHiddenApps& apps);
    [[nodiscard]] const std::optional<std::string>& mixerNoticeMessage() const;
    /// The volumes could not be loaded, applied or saved.
    [[nodiscard]] const std::optional<std::string>& appVolumeNoticeMessage() const;

    [[nodiscard]] const std::map<std::string, AppRouteDestination>& appRoutes() const;
    [[nodiscard]] const std::optional<std::string>& routeNoticeMessage() const;
    /// Without a destination the app returns to the default output. Choosing another is not offered, and does nothing.
    void setAppRoute(const std::string& key, const std::optional<AppRouteDestination>& destination);
    void stopRoutePipelines(bool clear);
    /// The machinery itself, which can also begin a route.
    [[nodiscard]] AppRoutes& routes();

private:
    AppMixer& mixer_;
    AppRoutes& routes_;
    StatusHooks status_;
};

}  // namespace lq
