/*
 * Answers the output menu of one app from the sound controller's present state, keeping nothing
 * but the app's key and name. Each getter looks the route up again, so a followed change is enough
 * to bring the menu up to date.
 */
#include "Lumaquintrel/Studio/Mixer/MixerOutputPresenter.h"

#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Mixer/MixerWords.h"

namespace lq {

void MixerOutputPresenter::appear() {
    // The getters read the mixer's routes, the device list and the permission state, so all three
    // sources are followed.
    follow(audio().mixerChanged, audio().devicesChanged, audio().statusChanged);
}

// Points into the mixer's own map, or is null without a route; use it at once and do not keep it
// across a route change.
const AppRouteDestination* MixerOutputPresenter::route() const {
    const auto& routes = soundMixer().appRoutes();
    const auto found = routes.find(key_.toStdString());
    return found == routes.end() ? nullptr : &found->second;
}

QString MixerOutputPresenter::routeUID() const {
    return hasRoute() ? toQt(route()->deviceUID) : QString{};
}

QString MixerOutputPresenter::help() const {
    if (!hasRoute())
        return "Output: Default output";
    return "Output: " + toQt(route()->deviceName) + ". Plays without EQ. The route resets when Lumaquintrel restarts.";
}

QString MixerOutputPresenter::title() const {
    return toQt(MixerWords::outputTitle(name_.toStdString()));
}

QString MixerOutputPresenter::spokenValue() const {
    return hasRoute() ? toQt(route()->deviceName) : "Default output";
}

QVariantList MixerOutputPresenter::choices() const {
    QVariantList choices;
    const auto& defaultUID = soundDevices().systemDefaultOutputUID();
    for (const auto& device : soundDevices().outputDevices()) {
        if (device.uid != defaultUID)
            choices.append(QVariantMap{{"uid", toQt(device.uid)}, {"name", toQt(device.name)}});
    }
    return choices;
}

// Only the required state disables the choices; every other permission state leaves them enabled.
bool MixerOutputPresenter::areChoicesEnabled() const {
    return soundStatus().systemAudioPermissionState() != SystemAudioPermissionState::required;
}

void MixerOutputPresenter::choose(const QString& uid) {
    // Another output is offered by name only: sending an app there on purpose is not part of this system.
    if (uid.isEmpty())
        soundMixer().setAppRoute(key_.toStdString(), std::nullopt);
    Q_EMIT chosen();
}

}  // namespace lq
