#pragma once

#include "AppState/Preferences/AppVolumePreferenceStore.h"
#include "AppState/Preferences/HiddenStores.h"
#include "Lumaquintrel/Audio/Mixer/AppNames.h"
#include "Lumaquintrel/Audio/Mixer/AppRoutes.h"
#include "Platform/Runtime/Signal.h"

namespace lq {

/// The apps' volumes: stores them, hands them to the audio path, and lists them for the mixer page.
class AppMixer {
public:
    static constexpr Duration saveDelay = 500ms;
    /// A new bus costs a rebuild, so quick changes share one.
    static constexpr Duration topologyDelay = 600ms;

    /// Loads the volumes; `sync` applies them.
    AppMixer(Scheduler& scheduler, CapturePipeline& pipeline, Preferences& preferences, AppNames& names,
             AppRoutes& routes, Signal<>& changed);

    [[nodiscard]] AppVolumeState& volumes() { return volumes_; }
    /// The default for an app without a volume of its own.
    [[nodiscard]] AppVolumeSetting settingOf(const std::string& key) const;
    [[nodiscard]] int adjustedAppCount() const;
    [[nodiscard]] std::vector<MixerRow> rows();

    void apply(std::string key);
    void applyOtherApps();
    void sync(bool save);
    void adjust(const std::string& key);
    void moveToOtherApps(std::string key);
    /// Saves now what would be saved shortly.
    void flush();

    [[nodiscard]] const MixerHiddenApps& hiddenApps() const { return hiddenApps_; }
    void setHiddenApps(const MixerHiddenApps& apps);

    [[nodiscard]] const std::optional<std::string>& refusalMessage() const { return refusalMessage_; }
    [[nodiscard]] const std::optional<std::string>& volumeMessage() const { return volumeMessage_; }

private:
    void push(bool save, const std::function<void()>& setGains);
    void saveVolumes();

    Scheduler& scheduler_;
    CapturePipeline& pipeline_;
    AppNames& names_;
    AppRoutes& routes_;
    Signal<>& changed_;

    AppVolumePreferenceStore volumeStore_;
    AppVolumeState volumes_;
    MixerHiddenAppsStore hiddenAppsStore_;
    MixerHiddenApps hiddenApps_;

    std::optional<std::string> refusalMessage_;
    std::optional<std::string> volumeMessage_;
    Timer pendingSave_;
    Timer pendingTopologyCheck_;
};

}  // namespace lq
