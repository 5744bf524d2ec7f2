#include "Lumaquintrel/Studio/Shell/Welcome/UsageAskPresenter.h"

#include "AppState/Rules/Settings/SupportLinks.h"
#include "AppState/Usage/Consent/UsageWords.h"
#include "Lumaquintrel/Audio/AudioController.h"

namespace lq {

QString UsageAskPresenter::title() {
    return toQt(UsageWords::askTitle);
}

QString UsageAskPresenter::message() {
    return toQt(UsageWords::askMessage);
}

QString UsageAskPresenter::footnote() {
    return toQt(UsageWords::askFootnote);
}

QString UsageAskPresenter::detailsTitle() {
    return toQt(UsageWords::askDetails);
}

QString UsageAskPresenter::details() {
    return toQt(UsageWords::dataDescription);
}

QString UsageAskPresenter::privacyTitle() {
    return toQt(UsageWords::privacyNotice);
}

QString UsageAskPresenter::declineTitle() {
    return toQt(UsageWords::askDecline);
}

QString UsageAskPresenter::acceptTitle() {
    return toQt(UsageWords::askAccept);
}

void UsageAskPresenter::openPrivacyNotice() {
    audio().openLink(std::string(SupportLinks::privacyURL));
}

}  // namespace lq
