#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

#include <optional>

namespace lq {

/// The first-run sheet: the agreement, then the welcome. What it shows stays until it has gone, so that nothing else
/// flashes up in it as it fades.
class FirstRunPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isPresented READ isPresented NOTIFY changed)
    /// "usage", "agreement" or "welcome".
    Q_PROPERTY(QString page READ page NOTIFY changed)
    /// The user accepted an older version of the agreement.
    Q_PROPERTY(bool isAgreementChanged READ isAgreementChanged NOTIFY changed)
    /// The agreement's sheet says so when it has changed, and gives the agreement's title otherwise.
    Q_PROPERTY(QString agreementTitle READ agreementTitle NOTIFY changed)
    /// How far the welcome's wait has come, 0…1; the user can go on at 1.
    Q_PROPERTY(double lockProgress READ lockProgress NOTIFY lockMoved)
    Q_PROPERTY(bool isUnlocked READ isUnlocked NOTIFY lockMoved)
    Q_PROPERTY(QString welcomeTitle READ welcomeTitle CONSTANT)
    Q_PROPERTY(QString startNote READ startNote CONSTANT)
    Q_PROPERTY(QString continueTitle READ continueTitle CONSTANT)
    Q_PROPERTY(QString agreementNote READ agreementNote CONSTANT)
    Q_PROPERTY(QString quitTitle READ quitTitle CONSTANT)
    Q_PROPERTY(QString agreeTitle READ agreeTitle CONSTANT)

public:
    [[nodiscard]] static QString welcomeTitle() { return toQt("Welcome"); }
    [[nodiscard]] static QString startNote() {
        return toQt("When you continue, the equalizer starts on what your computer plays.");
    }
    [[nodiscard]] static QString continueTitle() { return toQt("Continue"); }
    [[nodiscard]] static QString agreementNote() {
        return toQt("Lumaquintrel leaves your sound alone until you agree.");
    }
    [[nodiscard]] static QString quitTitle() { return toQt("Quit"); }
    [[nodiscard]] static QString agreeTitle() { return toQt("Agree"); }

    [[nodiscard]] bool isPresented() const;
    [[nodiscard]] QString page() const;
    [[nodiscard]] bool isAgreementChanged() const;
    [[nodiscard]] QString agreementTitle() const;
    [[nodiscard]] double lockProgress() const;
    [[nodiscard]] bool isUnlocked() const;

    Q_INVOKABLE void agree();
    Q_INVOKABLE void quit();
    Q_INVOKABLE void continueWelcome();
    /// One answer for usage statistics and crash reports alike.
    Q_INVOKABLE void answerUsage(bool isYes);
    /// Leaves the usage question up, unanswered.
    Q_INVOKABLE void openPrivacyNotice();
    /// The sheet has gone from the screen.
    Q_INVOKABLE void sheetDismissed();

Q_SIGNALS:
    void lockMoved();

private:
    void appear() override;
    void followLock();
    void tickLock();
    [[nodiscard]] double lockElapsed() const;

    std::optional<Instant> lockStart_;
    Timer lockTick_;
};

}  // namespace lq
