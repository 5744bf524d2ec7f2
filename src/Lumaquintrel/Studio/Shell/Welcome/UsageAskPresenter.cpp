#include "Lumaquintrel/Studio/Shell/Welcome/UsageAskPresenter.h"

#include "AppState/Usage/Consent/UsageWords.h"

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

}  // namespace lq
