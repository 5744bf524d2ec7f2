#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

namespace lq {

/// The Launch at login row: the login item's state in words, its switch, and the way to the desktop's own list of
/// what opens at login while the desktop waits for the user's approval.
class LaunchAtLoginPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(bool isCaptionWarning READ isCaptionWarning NOTIFY changed)
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed)
    /// False until the state has been read, and while it is being changed or read again.
    Q_PROPERTY(bool canToggle READ canToggle NOTIFY changed)
    Q_PROPERTY(bool showsOpenSettings READ showsOpenSettings NOTIFY changed)
    Q_PROPERTY(QString openSettingsTitle READ openSettingsTitle CONSTANT)

public:
    [[nodiscard]] static QString title();
    [[nodiscard]] QString caption() const;
    [[nodiscard]] bool isCaptionWarning() const;
    [[nodiscard]] bool isOn() const;
    [[nodiscard]] bool canToggle() const;
    [[nodiscard]] bool showsOpenSettings() const;
    [[nodiscard]] static QString openSettingsTitle();

    Q_INVOKABLE void setEnabled(bool isOn);
    Q_INVOKABLE void openSettings();

private:
    void appear() override;
};

}  // namespace lq
