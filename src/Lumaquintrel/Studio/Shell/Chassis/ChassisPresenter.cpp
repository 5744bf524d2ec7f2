/*
 * Feeds the chassis with the current output, its volume and the safety state, all read from the
 * audio controller on demand. The device preview is the one thing with state of its own: two
 * pointer flags and a close timer, which meet in updatePreview(). The output meters are switched
 * on in appear() and off in the destructor.
 */
#include "Lumaquintrel/Studio/Shell/Chassis/ChassisPresenter.h"

#include "AppState/Rules/Outputs/CurrentOutputName.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Shell/Chassis/StudioSafetyColors.h"
#include "Lumaquintrel/Studio/Shell/Navigation/StudioNavigationModel.h"
#include "Lumaquintrel/Studio/Shell/Shared/StudioWords.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {

SafetyFacts safetyFactsOf(const AudioController& audio) {
    return {.isEqualizerInactive = audio.status().isEqualizerInactive(),
            .isAuditioningBypass = audio.curve().isAuditioningBypass(),
            .isLimiterEngaged = audio.status().isLimiterEngaged()};
}

void ChassisPresenter::appear() {
    follow(audio().devicesChanged, audio().statusChanged);
    soundMeters().setMetersActive(true);
}

ChassisPresenter::~ChassisPresenter() {
    soundMeters().setMetersActive(false);
}

QString ChassisPresenter::deviceName() const {
    const AudioController& controller = audio();
    return toQt(currentOutputName(controller.devices().deviceUID(), controller.devices().deviceName(),
                                  controller.devices().outputDevices(), controller.devices().systemDefaultOutputUID()));
}

QString ChassisPresenter::outputSymbol() const {
    const AudioController& controller = audio();
    // The lq:: is needed because this method hides the free function of the same name. The lambda
    // holds the controller by reference, so it's meant for use during this call only.
    return toQt(lq::outputSymbol(controller.devices().outputDevices(), controller.devices().systemDefaultOutputUID(),
                                 [&controller](const std::string& uid, std::string_view name) {
                                     return controller.devices().outputKind(uid, name);
                                 }));
}

bool ChassisPresenter::hasVolumeControl() const {
    return soundDevices().hasOutputVolumeControl();
}

double ChassisPresenter::volume() const {
    return soundDevices().outputVolume();
}

QString ChassisPresenter::volumeText() const {
    return toQt(volumePercentText(soundDevices().outputVolume()));
}

bool ChassisPresenter::hasDevices() const {
    return !soundDevices().outputDevices().empty();
}

StudioSafetyState ChassisPresenter::safety() const {
    return lq::safetyState(safetyFactsOf(audio()));
}

// Nothing is kept here: volume() and volumeText() go on reading the controller's own value.
void ChassisPresenter::setVolume(double volume) {
    soundDevices().setOutputVolume(static_cast<float>(volume));
}

void ChassisPresenter::showDevices() {
    navigation().requestPage(StudioPage::devices);
}

void ChassisPresenter::pointerOverRow(bool isOver) {
    isOverRow_ = isOver;
    updatePreview();
}

void ChassisPresenter::pointerOverPreview(bool isOver) {
    isOverPreview_ = isOver;
    updatePreview();
}

// Cancelling comes first, so a pending close can't hide a preview that the pointer has come back
// to. Leaving the row at 0 ms plans a close for 180 ms; reaching the preview at 100 ms cancels it,
// which lets the pointer cross the gap.
void ChassisPresenter::updatePreview() {
    previewClose_.cancel();
    if (isOverRow_ || isOverPreview_)
        setShowingPreview(true);
    else
        previewClose_ = scheduler().after(previewCloseDelay, [this] { setShowingPreview(false); });
}

// Stores the new value and compares the old one, so previewChanged goes out only on a real change,
// not each time the pointer moves from row to preview.
void ChassisPresenter::setShowingPreview(bool isShowing) {
    if (std::exchange(isShowingPreview_, isShowing) != isShowing)
        Q_EMIT previewChanged();
}

QColor ChassisPresenter::traceColor() const {
    return stateColor(safety(), StudioPalette::outputTrace);
}

}  // namespace lq
