/*
 * Passes the window's requests on to the two parts that do the work: volumes, rows and hidden apps
 * go to mixer_, and outputs to routes_. It keeps no copy of their state, so each getter reads what
 * they hold at that moment. Two notices concern the volumes and the mixer, and a third the routes.
 */
#include "Lumaquintrel/Audio/Mixer/SoundMixer.h"

#include "Lumaquintrel/Audio/Mixer/AppMixer.h"

namespace lq {

AppVolumeState& SoundMixer::appVolumes() {
    return mixer_.volumes();
}

const AppVolumeState& SoundMixer::appVolumes() const {
    return mixer_.volumes();
}

void SoundMixer::applyAppVolume(const std::string& key) {
    mixer_.apply(key);
}

void SoundMixer::applyOtherAppsVolume() {
    mixer_.applyOtherApps();
}

void SoundMixer::syncMixer(bool save) {
    mixer_.sync(save);
}

void SoundMixer::adjustApp(const std::string& key) {
    mixer_.adjust(key);
}

void SoundMixer::moveAppToOtherApps(const std::string& key) {
    mixer_.moveToOtherApps(key);
}

std::vector<MixerRow> SoundMixer::mixerModel() {
    return mixer_.rows();
}

std::vector<MixerRow> SoundMixer::appVolumeRows(std::vector<MixerRow> rows) const {
    // Only the settings are looked up again. The rows are the caller's, so the system is not asked
    // which apps use sound, as mixerModel does.
    for (MixerRow& row : rows)
        row.setting = mixer_.settingOf(row.key);
    return rows;
}

int SoundMixer::adjustedAppCount() const {
    return mixer_.adjustedAppCount();
}

const MixerHiddenApps& SoundMixer::mixerHiddenApps() const {
    return mixer_.hiddenApps();
}

void SoundMixer::setMixerHiddenApps(const MixerHiddenApps& apps) {
    mixer_.setHiddenApps(apps);
}

const std::optional<std::string>& SoundMixer::mixerNoticeMessage() const {
    return mixer_.refusalMessage();
}

const std::optional<std::string>& SoundMixer::appVolumeNoticeMessage() const {
    return mixer_.volumeMessage();
}

const std::map<std::string, AppRouteDestination>& SoundMixer::appRoutes() const {
    return routes_.destinations();
}

const std::optional<std::string>& SoundMixer::routeNoticeMessage() const {
    return routes_.message();
}

void SoundMixer::setAppRoute(const std::string& key, const std::optional<AppRouteDestination>& destination) {
    // While the agreement is awaited, even the return to the default output is ignored.
    if (!destination && !status_.isAwaitingLicense())
        routes().end(key);
}

void SoundMixer::stopRoutePipelines(bool clear) {
    // Clearing forgets the chosen destinations too, while a pause keeps them for a later
    // reviveAfterSettleBeat.
    if (clear)
        routes().releaseAll();
    else
        routes().pause();
}

AppRoutes& SoundMixer::routes() {
    return routes_;
}

}  // namespace lq
