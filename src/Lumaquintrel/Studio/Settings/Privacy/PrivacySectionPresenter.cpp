#include "Lumaquintrel/Studio/Settings/Privacy/PrivacySectionPresenter.h"

#include "AppState/Rules/Settings/SupportLinks.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Studio/Shell/Presenting/QtText.h"

namespace lq {

QString PrivacySectionPresenter::noticeButton() {
    return toQt(SupportLinks::privacyTitle);
}

QString PrivacySectionPresenter::noticeHelp() {
    return toQt(SupportLinks::privacyHelp);
}

void PrivacySectionPresenter::openNotice() {
    audio().openLink(std::string(SupportLinks::privacyURL));
}

}  // namespace lq
