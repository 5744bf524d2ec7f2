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

public:
    [[nodiscard]] bool isReleaseStuck() const;
    [[nodiscard]] QString reason() const;

    Q_INVOKABLE void quit();
    Q_INVOKABLE void openSystemAudioSettings();
    Q_INVOKABLE void checkAgain();

private:
    void appear() override;
};

}  // namespace lq
