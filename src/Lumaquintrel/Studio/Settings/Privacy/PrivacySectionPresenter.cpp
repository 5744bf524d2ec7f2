/*
 * Presents the usage and crash answers as two switches with their explanations, and opens the
 * privacy notice. Both switches go through `sharingToggle`, which weighs an answer together with
 * the state of the updates, so neither depends on the answer alone. The setters check the same
 * rule before they store a yes or a no.
 */
#include "Lumaquintrel/Studio/Settings/Privacy/PrivacySectionPresenter.h"

#include "AppState/Rules/Settings/SupportLinks.h"
#include "AppState/Usage/Consent/UsageWords.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"
#include "Lumaquintrel/Services/Usage/UsageController.h"
#include "Lumaquintrel/Studio/Settings/Privacy/SharingToggle.h"
#include "Lumaquintrel/Updates/UpdateController.h"

namespace lq {

PrivacySectionPresenter::PrivacySectionPresenter(const SettingsSectionServices& services)
    : SettingsSectionPresenter(services) {
    // Followed from construction, not from a visit to the section. Both signals matter, because a
    // change in the updates can alter the switches and their details while the answers stay the
    // same.
    follow(updates().onChange, usage().onChange);
}

QString PrivacySectionPresenter::usageTitle() {
    return toQt(UsageWords::usageToggleTitle);
}

QString PrivacySectionPresenter::usageDetail() const {
    // The detail depends on the updates alone; the answer given does not change it.
    return toQt(UsageWords::usageToggleDetail(updates().availability(), updates().automaticChecks()));
}

bool PrivacySectionPresenter::isUsageOn() const {
    return sharingToggle(usage().answer(), updates()).isOn;
}

bool PrivacySectionPresenter::canChangeUsage() const {
    return sharingToggle(usage().answer(), updates()).isEnabled;
}

QString PrivacySectionPresenter::crashTitle() {
    return toQt(UsageWords::crashOnlyToggleTitle);
}

QString PrivacySectionPresenter::crashDetail() const {
    return toQt(UsageWords::crashToggleDetail(updates().availability(), updates().automaticChecks()));
}

bool PrivacySectionPresenter::isCrashOn() const {
    return sharingToggle(usage().crashAnswer(), updates()).isOn;
}

bool PrivacySectionPresenter::canChangeCrash() const {
    return sharingToggle(usage().crashAnswer(), updates()).isEnabled;
}

QString PrivacySectionPresenter::noticeTitle() {
    return toQt(UsageWords::privacyNotice);
}

QString PrivacySectionPresenter::noticeDetail() {
    return "What we do with data.";
}

QString PrivacySectionPresenter::noticeButton() {
    return toQt(SupportLinks::privacyTitle);
}

QString PrivacySectionPresenter::noticeHelp() {
    return toQt(SupportLinks::privacyHelp);
}

void PrivacySectionPresenter::setUsage(bool isOn) {
    // Asked again at the moment of the call, since the state may have moved on after the view last
    // read it. A refused change stores nothing.
    if (canChangeUsage())
        usage().setUsageAnswer(isOn ? UsageAnswer::yes : UsageAnswer::no);
}

void PrivacySectionPresenter::setCrash(bool isOn) {
    // The crash answer is stored apart from the usage one, so setting either here leaves the other
    // to the controller.
    if (canChangeCrash())
        usage().setCrashAnswer(isOn ? UsageAnswer::yes : UsageAnswer::no);
}

void PrivacySectionPresenter::openNotice() {
    // The link is opened by the audio controller, as the base class provides it.
    audio().openLink(std::string(SupportLinks::privacyURL));
}

}  // namespace lq
