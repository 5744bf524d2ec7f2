#pragma once

#include "Lumaquintrel/Studio/Settings/Frame/SettingsSectionPresenter.h"

#include <QString>

namespace lq {

/// The Privacy section: the two answers about sharing, and the privacy notice.
class PrivacySectionPresenter : public SettingsSectionPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Settings page makes it.")
    Q_PROPERTY(QString noticeButton READ noticeButton CONSTANT)
    Q_PROPERTY(QString noticeHelp READ noticeHelp CONSTANT)

public:
    using SettingsSectionPresenter::SettingsSectionPresenter;

    [[nodiscard]] static QString noticeButton();
    [[nodiscard]] static QString noticeHelp();

    Q_INVOKABLE void openNotice();
};

}  // namespace lq
