/*
 * Feeds the About section its texts and runs the uninstall from request to quit.
 * `requestUninstall` opens the confirmation, `confirmUninstall` closes it and spawns `uninstall`,
 * and that coroutine ends either in a failure message or in a request to quit. The pointer's stay
 * over the button is kept on the page, not here, and comes back through the page's `changed`
 * signal. Most texts are fixed and static; what can vary is announced by `changed`, or by
 * `uninstallWarningChanged` for the warning alone.
 */
#include "Lumaquintrel/Studio/Settings/About/AboutSectionPresenter.h"

#include "AppState/Rules/Settings/SupportLinks.h"
#include "AppState/Uninstall/UninstallAvailability.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Services/Icons/DockIconController.h"
#include "Lumaquintrel/Services/Uninstall/UninstallCoordinator.h"
#include "Lumaquintrel/Services/Uninstall/UninstallDialog.h"
#include "Lumaquintrel/Studio/Equalizer/Shared/AppVersionText.h"
#include "Lumaquintrel/Studio/Shell/StudioHost.h"
#include "Platform/Runtime/Scheduler.h"

#include <QUrl>
#include <fmt/format.h>

namespace lq {

AboutSectionPresenter::~AboutSectionPresenter() = default;

void AboutSectionPresenter::appear() {
    // `iconChoice` is worked out from the Dock icon controller at each read and is announced by
    // `changed`, so the controller's own signal has to be followed.
    follow(services().dockIcon.changed);
    canUninstall_ = services().uninstall.canUninstall();
}

void AboutSectionPresenter::readAvailability() {
    if (std::exchange(canUninstall_, services().uninstall.canUninstall()) == canUninstall_)
        return;
    Q_EMIT changed();
    Q_EMIT uninstallWarningChanged();
}

void AboutSectionPresenter::setPage(SettingsPagePresenter* page) {
    if (page == page_)
        return;
    // Without this the previous page would go on raising the warning signal. On the first call the
    // connection is still empty, and disconnecting it does nothing.
    disconnect(pageChanges_);
    page_ = page;
    if (page_)
        pageChanges_ =
            connect(page_, &SettingsPagePresenter::changed, this, &AboutSectionPresenter::uninstallWarningChanged);
    Q_EMIT pageChanged();
    // The warning reads the page's hover, so a new page can change it at once, before the pointer
    // moves.
    Q_EMIT uninstallWarningChanged();
}

bool AboutSectionPresenter::isWebAddress(std::string_view address) {
    const QUrl url(toQt(address), QUrl::StrictMode);
    // A valid URL is not enough: a "mailto:" address fails on its scheme, and "https:" with
    // nothing after it fails on its empty host.
    return url.isValid() && (url.scheme() == "https" || url.scheme() == "http") && !url.host().isEmpty();
}

QString AboutSectionPresenter::versionTitle() {
    return toQt("Version " + appVersionText());
}

QString AboutSectionPresenter::promise() {
    return "Audio processed on this Mac locally.";
}

int AboutSectionPresenter::iconChoice() const {
    DockIconController& dockIcon = services().dockIcon;
    // The selected icon is tried first, then the black one. If the selection has no artwork but
    // black does, the result is black's number; if neither has any, it is -1.
    for (const DockIconChoice choice : {dockIcon.selection(), DockIconChoice::black}) {
        if (dockIcon.artwork().contains(choice))
            return static_cast<int>(choice);
    }
    return -1;
}

bool AboutSectionPresenter::offersTip() {
    return isWebAddress(SupportLinks::tipURL);
}

QString AboutSectionPresenter::tipTitle() {
    return "Free for everyone";
}

QString AboutSectionPresenter::tipDetail() {
    return "Lumaquintrel costs nothing. A tip is welcome.";
}

QString AboutSectionPresenter::tipButton() {
    return "Leave a Tip";
}

QString AboutSectionPresenter::legalTitle() {
    return "Legal";
}

QString AboutSectionPresenter::legalDetail() {
    return "The agreement you accepted.";
}

QString AboutSectionPresenter::licenseButton() {
    return "License";
}

QString AboutSectionPresenter::licenseHelp() {
    return "Read the License Agreement";
}

QString AboutSectionPresenter::uninstallTitle() {
    return "Uninstall";
}

QString AboutSectionPresenter::uninstallDetail() {
    return "Removes Lumaquintrel from this Mac.";
}

QString AboutSectionPresenter::uninstallButton() {
    return "Uninstall…";
}

QString AboutSectionPresenter::tipHelp() {
    return toQt(fmt::format("Opens {} in your browser", SupportLinks::tipService));
}

QString AboutSectionPresenter::uninstallHelp() const {
    return toQt(canUninstall_ ? UninstallAvailability::removeHelp : UninstallAvailability::moveFirstHelp);
}

bool AboutSectionPresenter::isUninstallWarning() const {
    // `page_` is a QPointer and turns null when the page is destroyed, so the check also covers a
    // page that went away without `setPage`.
    return canUninstall_ && page_ != nullptr && page_->isUninstallHovered();
}

QString AboutSectionPresenter::confirmTitle() {
    return toQt(UninstallDialog::confirmTitle);
}

QString AboutSectionPresenter::confirmMessage() {
    return toQt(UninstallDialog::confirmMessage);
}

QString AboutSectionPresenter::cancelButton() {
    return toQt(UninstallDialog::cancelButton);
}

QString AboutSectionPresenter::confirmButton() {
    return toQt(UninstallDialog::confirmButton);
}

QString AboutSectionPresenter::failureTitle() {
    return toQt(UninstallDialog::failureTitle);
}

void AboutSectionPresenter::openTip() {
    audio().openLink(std::string(SupportLinks::tipURL));
}

void AboutSectionPresenter::uninstallRowHovered(bool isInside) {
    if (isInside)
        readAvailability();
}

void AboutSectionPresenter::uninstallButtonHovered(bool isInside) {
    // Nothing is emitted here: the page emits `changed` if the value differs, and the connection
    // made in `setPage` passes that on as `uninstallWarningChanged`.
    if (page_)
        page_->setUninstallHovered(isInside);
}

void AboutSectionPresenter::requestUninstall() {
    if (isConfirming_)
        return;
    // Must come before the test below, which would otherwise rely on what was read when the
    // section appeared or the row was last reached.
    readAvailability();
    if (!canUninstall_)
        return;
    isConfirming_ = true;
    Q_EMIT changed();
}

void AboutSectionPresenter::cancelUninstall() {
    isConfirming_ = false;
    Q_EMIT changed();
}

void AboutSectionPresenter::confirmUninstall() {
    // Tests and clears the flag in one step, so a second press, or a confirmation nobody asked
    // for, ends here.
    if (!std::exchange(isConfirming_, false))
        return;
    Q_EMIT changed();
    // Comes after the confirmation has closed, so a preview run sees the dialog go away too, but
    // starts no helper.
    if (audio().preview().intercepts({RecordedPreviewAction::Kind::uninstall}))
        return;
    // A second confirmation while the first still waits for the helper.
    if (services().uninstall.isUnderway())
        return;
    uninstalling_ = scheduler().spawn(uninstall());
}

void AboutSectionPresenter::dismissFailure() {
    // `isFailureShown` is just whether this text is non-empty, so clearing it also hides the
    // failure.
    failureMessage_.clear();
    Q_EMIT changed();
}

Task<> AboutSectionPresenter::uninstall() {
    const std::optional<std::string> failure = co_await services().uninstall.start();
    // A value means failure: the application keeps running and shows the message. Only an empty
    // result goes on to quit.
    if (failure) {
        failureMessage_ = toQt(UninstallDialog::failureMessage(*failure));
        Q_EMIT changed();
        co_return;
    }
    // The application's end releases the audio path; the helper waits for it.
    services().host.quitRequested();
}

}  // namespace lq
