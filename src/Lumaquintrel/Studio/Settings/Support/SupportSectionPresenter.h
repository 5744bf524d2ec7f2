#pragma once

#include "Lumaquintrel/Studio/Settings/Frame/SettingsSectionPresenter.h"

#include <QString>

namespace lq {

/// The Support section: mail to support, and the community chat. Both open through the controller, which only
/// records them in the preview run.
class SupportSectionPresenter : public SettingsSectionPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Settings page makes it.")
    Q_PROPERTY(QString emailTitle READ emailTitle CONSTANT)
    Q_PROPERTY(QString emailDetail READ emailDetail CONSTANT)
    Q_PROPERTY(QString emailButton READ emailButton CONSTANT)
    Q_PROPERTY(QString emailHelp READ emailHelp CONSTANT)
    Q_PROPERTY(QString chatTitle READ chatTitle CONSTANT)
    Q_PROPERTY(QString chatDetail READ chatDetail CONSTANT)
    Q_PROPERTY(QString chatButton READ chatButton CONSTANT)
    Q_PROPERTY(QString chatHelp READ chatHelp CONSTANT)

public:
    using SettingsSectionPresenter::SettingsSectionPresenter;

    [[nodiscard]] static QString emailTitle();
    [[nodiscard]] static QString emailDetail();
    [[nodiscard]] static QString emailButton();
    [[nodiscard]] static QString emailHelp();
    [[nodiscard]] static QString chatTitle();
    [[nodiscard]] static QString chatDetail();
    [[nodiscard]] static QString chatButton();
    [[nodiscard]] static QString chatHelp();

    /// The subject names this version, as the About section shows it.
    Q_INVOKABLE void openEmail();
    Q_INVOKABLE void openChat();
};

}  // namespace lq
