/*
 * Passes the controller's calls about app volumes, hidden apps and routes on to two members of the
 * shared duties: the mixer, which answers for volumes, rows and their notices, and the routes,
 * which know where an app's sound goes. Nothing is kept here, so an answer is as current as the
 * member behind it.
 */
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Audio/ControllerDuties.h"

namespace lq {

AppVolumeState& AudioController::appVolumes() {
    return duties_->mixer.volumes();
}

const AppVolumeState& AudioController::appVolumes() const {
    return duties_->mixer.volumes();
}

void AudioController::applyAppVolume(const std::string& key) {
    duties_->mixer.apply(key);
}

void AudioController::applyOtherAppsVolume() {
    duties_->mixer.applyOtherApps();
}

void AudioController::syncMixer(bool save) {
    duties_->mixer.sync(save);
}

void AudioController::adjustApp(const std::string& key) {
    duties_->mixer.adjust(key);
}

void AudioController::moveAppToOtherApps(const std::string& key) {
    duties_->mixer.moveToOtherApps(key);
}

std::vector<MixerRow> AudioController::mixerModel() {
    return duties_->mixer.rows();
}

// Takes the rows by value and returns that same copy with each `setting` looked up anew by key.
// Order, count and the other fields stay as the caller gave them, so rows built earlier can be
// shown with current settings.
std::vector<MixerRow> AudioController::appVolumeRows(std::vector<MixerRow> rows) const {
    for (MixerRow& row : rows)
        row.setting = duties_->mixer.settingOf(row.key);
    return rows;
}

int AudioController::adjustedAppCount() const {
    return duties_->mixer.adjustedAppCount();
}

const MixerHiddenApps& AudioController::mixerHiddenApps() const {
    return duties_->mixer.hiddenApps();
}

void AudioController::setMixerHiddenApps(const MixerHiddenApps& apps) {
    duties_->mixer.setHiddenApps(apps);
}

const std::optional<std::string>& AudioController::mixerNoticeMessage() const {
    return duties_->mixer.refusalMessage();
}

const std::optional<std::string>& AudioController::appVolumeNoticeMessage() const {
    return duties_->mixer.volumeMessage();
}

const std::map<std::string, AppRouteDestination>& AudioController::appRoutes() const {
    return duties_->routes.destinations();
}

const std::optional<std::string>& AudioController::routeNoticeMessage() const {
    return duties_->routes.message();
}

void AudioController::setAppRoute(const std::string& key, const std::optional<AppRouteDestination>& destination) {
    if (!destination && !isAwaitingLicense())
        routes().end(key);
}

// With `clear`, the routes go by the same `releaseAll` that a shutdown uses; without it they are
// paused, as they are when the sound service restarts.
void AudioController::stopRoutePipelines(bool clear) {
    if (clear)
        routes().releaseAll();
    else
        routes().pause();
}

AppRoutes& AudioController::routes() {
    return duties_->routes;
}

}  // namespace lq
