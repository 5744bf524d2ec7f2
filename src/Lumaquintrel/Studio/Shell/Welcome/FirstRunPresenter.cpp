#include "Lumaquintrel/Studio/Shell/Welcome/FirstRunPresenter.h"

#include "AppState/Rules/Settings/SupportLinks.h"
#include "AppState/Rules/Welcome/WelcomeLock.h"
#include "Lumaquintrel/Audio/AudioController.h"
#include "Lumaquintrel/Onboarding/WelcomeCoordinator.h"
#include "Lumaquintrel/Studio/Shell/Welcome/LicensePresenter.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {
namespace {

/// Often enough for the wait's ring to fill smoothly.
constexpr Duration lockTickInterval = 50ms;

}  // namespace

void FirstRunPresenter::appear() {
    follow(services().welcome.changed);
    observe(services().welcome.changed, [this] { followLock(); });
    followLock();
}

bool FirstRunPresenter::isPresented() const {
    return services().welcome.isWelcomePresented();
}

QString FirstRunPresenter::page() const {
    const WelcomeCoordinator& welcome = services().welcome;
    if (welcome.isUsageAskUp())
        return QStringLiteral("usage");
    return welcome.licensePage() ? QStringLiteral("agreement") : QStringLiteral("welcome");
}

QString FirstRunPresenter::agreementTitle() const {
    return isAgreementChanged() ? QStringLiteral("The License Agreement has changed") : LicensePresenter::title();
}

bool FirstRunPresenter::isAgreementChanged() const {
    return services().welcome.licensePage() == LicensePage::changed;
}

double FirstRunPresenter::lockProgress() const {
    return WelcomeLock::progress(lockElapsed());
}

bool FirstRunPresenter::isUnlocked() const {
    return WelcomeLock::isUnlocked(lockElapsed());
}

void FirstRunPresenter::agree() {
    services().welcome.agree();
}

void FirstRunPresenter::quit() {
    services().welcome.quitFromAgreement();
}

void FirstRunPresenter::continueWelcome() {
    if (isUnlocked())
        services().welcome.continueWelcome();
}

void FirstRunPresenter::answerUsage(bool isYes) {
    if (services().welcome.isUsageAskUp() && isPresented())
        services().welcome.usageAnswered(isYes ? UsageAnswer::yes : UsageAnswer::no);
}

void FirstRunPresenter::openPrivacyNotice() {
    audio().openLink(std::string(SupportLinks::privacyURL));
}

void FirstRunPresenter::sheetDismissed() {
    services().welcome.sheetDismissed();
}

// The wait begins when the welcome is first seen, not when the sheet came up with the agreement.
void FirstRunPresenter::followLock() {
    if (lockStart_ || !isPresented() || page() != QStringLiteral("welcome"))
        return;
    lockStart_ = scheduler().now();
    Q_EMIT lockMoved();
    if (!services().welcome.frozenLockSeconds)
        tickLock();
}

void FirstRunPresenter::tickLock() {
    lockTick_ = scheduler().after(lockTickInterval, [this] {
        Q_EMIT lockMoved();
        if (!isUnlocked())
            tickLock();
    });
}

double FirstRunPresenter::lockElapsed() const {
    if (const auto& frozen = services().welcome.frozenLockSeconds)
        return *frozen;
    return lockStart_ ? toSeconds(scheduler().now() - *lockStart_) : 0;
}

}  // namespace lq
