/*
 * Supplies the fixed texts for the email and chat entries, and opens either link through the audio
 * controller. The titles and details are written here, while the button texts, help and addresses
 * come from SupportLinks.
 */
#include "Lumaquintrel/Studio/Settings/Support/SupportSectionPresenter.h"

#include "AppState/Rules/Settings/SupportLinks.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/DivuduvoControls/Look/QtText.h"
#include "Lumaquintrel/Studio/Equalizer/Shared/AppVersionText.h"

namespace lq {

QString SupportSectionPresenter::emailTitle() {
    return "Email";
}

QString SupportSectionPresenter::emailDetail() {
    return "Ask us by email.";
}

QString SupportSectionPresenter::chatTitle() {
    return "Discord";
}

QString SupportSectionPresenter::chatDetail() {
    return "Ask other people on Discord.";
}

QString SupportSectionPresenter::emailButton() {
    return toQt(SupportLinks::emailTitle);
}

QString SupportSectionPresenter::emailHelp() {
    return toQt(SupportLinks::emailHelp());
}

QString SupportSectionPresenter::chatButton() {
    return toQt(SupportLinks::chatTitle);
}

QString SupportSectionPresenter::chatHelp() {
    return toQt(SupportLinks::chatHelp);
}

// The mail link is built anew on each call, because it carries the current version text.
void SupportSectionPresenter::openEmail() {
    audio().openLink(SupportLinks::supportMailURL(appVersionText()));
}

// chatURL is turned into an owned string here, as it isn't one already.
void SupportSectionPresenter::openChat() {
    audio().openLink(std::string(SupportLinks::chatURL));
}

}  // namespace lq
