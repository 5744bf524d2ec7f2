/*
 * Shows the updater's state and passes the user's choices back to it. Each getter asks the update
 * controller afresh, and its onChange is the one signal followed, so a setter here never signals
 * by itself. Both actions repeat the check that enables their control.
 */
#include "Lumaquintrel/Studio/Settings/Updates/UpdatesSectionPresenter.h"

#include "AppState/Rules/Updates/UpdateWords.h"
#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"
#include "Lumaquintrel/Studio/Equalizer/Shared/AppVersionText.h"
#include "Lumaquintrel/Updates/UpdateController.h"
#include "Platform/Runtime/Scheduler.h"
#include "Platform/Text/Locale.h"

namespace lq {

UpdatesSectionPresenter::UpdatesSectionPresenter(const SettingsSectionServices& services)
    : SettingsSectionPresenter(services) {
    follow(updates().onChange);
}

QString UpdatesSectionPresenter::automaticTitle() {
    return "Automatic updates";
}

QString UpdatesSectionPresenter::automaticLabel() {
    return "Check for updates automatically";
}

QString UpdatesSectionPresenter::automaticDetail() const {
    return toQt(UpdateWords::scheduleDetail(updates().availability(), updates().automaticChecks()));
}

// A stored yes shows as off while the updater isn't running, so the switch is never on and locked
// at once. The stored choice itself isn't touched.
bool UpdatesSectionPresenter::isAutomaticOn() const {
    return canChangeAutomatic() && updates().automaticChecks();
}

bool UpdatesSectionPresenter::canChangeAutomatic() const {
    return updates().availability() == UpdateAvailability::running;
}

QString UpdatesSectionPresenter::versionTitle() {
    return toQt("Version " + appVersionText());
}

// The current time, calendar and locale are handed in, so the wording is worked out from the
// arguments on each read.
QString UpdatesSectionPresenter::versionDetail() const {
    return toQt(UpdateWords::lastAskedLine(updates().availability(), updates().automaticChecks(),
                                           updates().lastCheckDate(), scheduler().wallTime(), Calendar::current(),
                                           currentLocale()));
}

QString UpdatesSectionPresenter::checkTitle() const {
    return toQt(UpdateWords::checkButtonTitle(updates().hasWaitingUpdate()));
}

bool UpdatesSectionPresenter::canCheck() const {
    return updates().canCheckForUpdates();
}

// Does nothing unless the updater is running, so the stored choice can't be changed from a locked
// switch.
void UpdatesSectionPresenter::setAutomatic(bool isOn) {
    if (canChangeAutomatic())
        updates().setAutomaticChecks(isOn);
}

// Asks again at the time of the call, as the answer may have changed since the button was drawn.
void UpdatesSectionPresenter::check() {
    if (canCheck())
        updates().checkForUpdates();
}

}  // namespace lq
