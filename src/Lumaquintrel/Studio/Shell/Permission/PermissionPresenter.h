#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

namespace lq {

/// Why the equalizer has no access to the sound, and the ways out.
class PermissionPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// The old audio path is still there, and only quitting removes it.
    Q_PROPERTY(bool isReleaseStuck READ isReleaseStuck NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    /// Where to look for the switch, with the button to press in bold, as styled text; and the same as it is read.
    Q_PROPERTY(QString accessHint READ accessHint CONSTANT)
    Q_PROPERTY(QString spokenAccessHint READ spokenAccessHint CONSTANT)
    Q_PROPERTY(QString stuckTitle READ stuckTitle CONSTANT)
    Q_PROPERTY(QString quitTitle READ quitTitle CONSTANT)
    Q_PROPERTY(QString offTitle READ offTitle CONSTANT)
    Q_PROPERTY(QString openSettingsTitle READ openSettingsTitle CONSTANT)
    Q_PROPERTY(QString checkAgainTitle READ checkAgainTitle CONSTANT)

public:
    [[nodiscard]] static QString stuckTitle() { return toQt("Audio not fully released."); }
    [[nodiscard]] static QString quitTitle() { return toQt("Quit Lumaquintrel"); }
    [[nodiscard]] static QString offTitle() {
        return toQt("System audio access is off.\nTurn Lumaquintrel on in System Settings.");
    }
    [[nodiscard]] static QString openSettingsTitle() { return toQt("Open System Audio Settings"); }
    [[nodiscard]] static QString checkAgainTitle() { return toQt("Check Again"); }

    [[nodiscard]] bool isReleaseStuck() const;
    [[nodiscard]] QString reason() const;
    [[nodiscard]] static QString accessHint();
    [[nodiscard]] static QString spokenAccessHint();

    /// The hint's two sentences, the second naming a button, as the styled label shows them and as they are read.
    [[nodiscard]] static std::string accessHintText(bool isStyled);

    Q_INVOKABLE void quit();
    Q_INVOKABLE void openSystemAudioSettings();
    Q_INVOKABLE void checkAgain();

private:
    void appear() override;
};

}  // namespace lq
