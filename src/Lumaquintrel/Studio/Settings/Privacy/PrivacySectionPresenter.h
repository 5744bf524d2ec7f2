/*
 * Declares what the Privacy section's view can read and call. The titles are constant, while the
 * details and the switch states share the base class's `changed` signal, so one emission makes the
 * view read them all again. Changes come in through the invokable setters, which answer to the
 * same `canChange` getters that the view reads.
 */
#pragma once

#include "Lumaquintrel/Studio/Settings/Frame/SettingsSectionPresenter.h"

#include <QString>

namespace lq {

/// The Privacy section: the two answers about sharing, and the privacy notice. A yes can always be taken back, but a
/// new one needs automatic update checks, which carry what is shared.
class PrivacySectionPresenter : public SettingsSectionPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Settings page makes it.")
    Q_PROPERTY(QString usageTitle READ usageTitle CONSTANT)
    Q_PROPERTY(QString usageDetail READ usageDetail NOTIFY changed)
    Q_PROPERTY(bool isUsageOn READ isUsageOn NOTIFY changed)
    Q_PROPERTY(bool canChangeUsage READ canChangeUsage NOTIFY changed)
    Q_PROPERTY(QString crashTitle READ crashTitle CONSTANT)
    Q_PROPERTY(QString crashDetail READ crashDetail NOTIFY changed)
    Q_PROPERTY(bool isCrashOn READ isCrashOn NOTIFY changed)
    Q_PROPERTY(bool canChangeCrash READ canChangeCrash NOTIFY changed)
    Q_PROPERTY(QString noticeTitle READ noticeTitle CONSTANT)
    Q_PROPERTY(QString noticeDetail READ noticeDetail CONSTANT)
    Q_PROPERTY(QString noticeButton READ noticeButton CONSTANT)
    Q_PROPERTY(QString noticeHelp READ noticeHelp CONSTANT)

public:
    // The base copies the struct, but its members are references: the struct may be a temporary,
    // the controllers must outlive this object.
    explicit PrivacySectionPresenter(const SettingsSectionServices& services);

    [[nodiscard]] static QString usageTitle();
    [[nodiscard]] QString usageDetail() const;
    [[nodiscard]] bool isUsageOn() const;
    // While this is false, `setUsage` does nothing, for a yes and a no alike.
    [[nodiscard]] bool canChangeUsage() const;
    [[nodiscard]] static QString crashTitle();
    [[nodiscard]] QString crashDetail() const;
    [[nodiscard]] bool isCrashOn() const;
    [[nodiscard]] bool canChangeCrash() const;
    [[nodiscard]] static QString noticeTitle();
    [[nodiscard]] static QString noticeDetail();
    [[nodiscard]] static QString noticeButton();
    [[nodiscard]] static QString noticeHelp();

    // True stores a yes and false a no; there is no way back to an unanswered state from here.
    Q_INVOKABLE void setUsage(bool isOn);
    Q_INVOKABLE void setCrash(bool isOn);
    Q_INVOKABLE void openNotice();
};

}  // namespace lq
