#pragma once

#include "Lumaquintrel/Studio/Settings/Frame/SettingsSectionPresenter.h"

#include <QString>

namespace lq {

/// The Updates section: automatic checks, the version with the last check, and a check now. It follows the update
/// controller and keeps nothing of its own: a change made here shows once the updater tells of it.
class UpdatesSectionPresenter : public SettingsSectionPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Settings page makes it.")
    Q_PROPERTY(QString automaticTitle READ automaticTitle CONSTANT)
    Q_PROPERTY(QString automaticDetail READ automaticDetail NOTIFY changed)
    Q_PROPERTY(QString automaticLabel READ automaticLabel CONSTANT)
    Q_PROPERTY(bool isAutomaticOn READ isAutomaticOn NOTIFY changed)
    Q_PROPERTY(bool canChangeAutomatic READ canChangeAutomatic NOTIFY changed)
    Q_PROPERTY(QString versionTitle READ versionTitle CONSTANT)
    Q_PROPERTY(QString versionDetail READ versionDetail NOTIFY changed)
    Q_PROPERTY(QString checkTitle READ checkTitle NOTIFY changed)
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY changed)

public:
    explicit UpdatesSectionPresenter(const SettingsSectionServices& services);

    [[nodiscard]] static QString automaticTitle();
    [[nodiscard]] QString automaticDetail() const;
    [[nodiscard]] static QString automaticLabel();
    [[nodiscard]] bool isAutomaticOn() const;
    [[nodiscard]] bool canChangeAutomatic() const;
    [[nodiscard]] static QString versionTitle();
    [[nodiscard]] QString versionDetail() const;
    [[nodiscard]] QString checkTitle() const;
    [[nodiscard]] bool canCheck() const;

    Q_INVOKABLE void setAutomatic(bool isOn);
    Q_INVOKABLE void check();
};

}  // namespace lq
