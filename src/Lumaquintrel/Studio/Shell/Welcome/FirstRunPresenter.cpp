#include "Lumaquintrel/Studio/Shell/Welcome/FirstRunPresenter.h"

#include "AppState/Rules/Welcome/LicenseAgreement.h"
#include "AppState/Rules/Welcome/WelcomeLock.h"
#include "Lumaquintrel/Onboarding/WelcomeCoordinator.h"
#include "Platform/Runtime/Scheduler.h"

namespace lq {
namespace {

/// Often enough for the wait's ring to fill smoothly.
constexpr Duration lockTickInterval = 50ms;

QVariantMap block(const char* kind, const std::string& text) {
    return {{"kind", kind}, {"text", toQt(text)}};
}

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

bool FirstRunPresenter::isAgreementChanged() const {
    return services().welcome.licensePage() == LicensePage::changed;
}

QString FirstRunPresenter::agreementTitle() {
    return toQt(LicenseAgreement::document().title);
}

QString FirstRunPresenter::agreementLastUpdated() {
    return toQt(LicenseAgreement::document().lastUpdated);
}

QString FirstRunPresenter::agreementIntro() {
    return toQt(LicenseAgreement::document().intro);
}

QVariantList FirstRunPresenter::agreementBlocks() {
    QVariantList blocks;
    for (const LicenseDocument::Section& section : LicenseAgreement::document().sections) {
        blocks.append(block("heading", std::to_string(section.number) + ". " + section.title));
        for (const LicenseDocument::Block& each : section.blocks) {
            if (const auto* paragraph = std::get_if<LicenseDocument::Paragraph>(&each))
                blocks.append(block("paragraph", paragraph->text));
            else if (const auto* bold = std::get_if<LicenseDocument::BoldParagraph>(&each))
                blocks.append(block("bold", bold->text));
            else
                for (const std::string& item : std::get<LicenseDocument::Bullets>(each).items)
                    blocks.append(block("bullet", item));
        }
    }
    return blocks;
}

QStringList FirstRunPresenter::introSentences() {
    QStringList sentences;
    for (const std::string& sentence : LicenseAgreement::document().introSentences())
        sentences.append(toQt(sentence));
    return sentences;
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
