#pragma once

#include "Lumaquintrel/Studio/Settings/Frame/SettingsPagePresenter.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Platform/Runtime/Job.h"

#include <QPointer>
#include <QString>

#include <string_view>

namespace lq {

/// The About section: the version, the tip link, and the Uninstall row with its confirmation and its failure. A
/// confirmed uninstall starts the helper through the coordinator and, once it is released, quits the application;
/// nothing is removed before the application has gone. The preview run only records it.
///
/// Whether the program can be removed is read from the disk again whenever the section appears and whenever the
/// Uninstall row is reached or pressed, because the program may have been moved meanwhile.
class AboutSectionPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// Where the pointer's stay over the Uninstall button is kept, which outlives the section.
    Q_PROPERTY(lq::SettingsPagePresenter* page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QString versionTitle READ versionTitle CONSTANT)
    Q_PROPERTY(QString promise READ promise CONSTANT)
    /// The Dock icon choice whose artwork the header shows, or -1 when there is none to show.
    Q_PROPERTY(int iconChoice READ iconChoice NOTIFY changed)
    Q_PROPERTY(bool offersTip READ offersTip CONSTANT)
    Q_PROPERTY(QString tipTitle READ tipTitle CONSTANT)
    Q_PROPERTY(QString tipDetail READ tipDetail CONSTANT)
    Q_PROPERTY(QString tipButton READ tipButton CONSTANT)
    Q_PROPERTY(QString tipHelp READ tipHelp CONSTANT)
    Q_PROPERTY(QString legalTitle READ legalTitle CONSTANT)
    Q_PROPERTY(QString legalDetail READ legalDetail CONSTANT)
    Q_PROPERTY(QString licenseButton READ licenseButton CONSTANT)
    Q_PROPERTY(QString licenseHelp READ licenseHelp CONSTANT)
    Q_PROPERTY(QString uninstallTitle READ uninstallTitle CONSTANT)
    Q_PROPERTY(QString uninstallDetail READ uninstallDetail CONSTANT)
    Q_PROPERTY(QString uninstallButton READ uninstallButton CONSTANT)
    Q_PROPERTY(bool canUninstall READ canUninstall NOTIFY changed)
    Q_PROPERTY(QString uninstallHelp READ uninstallHelp NOTIFY changed)
    /// The button's title warns while the pointer is over a button that would uninstall. It has a signal of its own:
    /// the pointer leaves the button when the confirmation opens, and that must not reach the confirmation.
    Q_PROPERTY(bool isUninstallWarning READ isUninstallWarning NOTIFY uninstallWarningChanged)
    Q_PROPERTY(bool isConfirming READ isConfirming NOTIFY changed)
    Q_PROPERTY(QString confirmTitle READ confirmTitle CONSTANT)
    Q_PROPERTY(QString confirmMessage READ confirmMessage CONSTANT)
    Q_PROPERTY(QString cancelButton READ cancelButton CONSTANT)
    Q_PROPERTY(QString confirmButton READ confirmButton CONSTANT)
    Q_PROPERTY(bool isFailureShown READ isFailureShown NOTIFY changed)
    Q_PROPERTY(QString failureTitle READ failureTitle CONSTANT)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY changed)

public:
    ~AboutSectionPresenter() override;

    /// Only an address on the web gets a tip row.
    [[nodiscard]] static bool isWebAddress(std::string_view address);

    [[nodiscard]] SettingsPagePresenter* page() const { return page_; }
    void setPage(SettingsPagePresenter* page);

    [[nodiscard]] static QString versionTitle();
    [[nodiscard]] static QString promise();
    [[nodiscard]] int iconChoice() const;
    [[nodiscard]] static bool offersTip();
    [[nodiscard]] static QString tipTitle();
    [[nodiscard]] static QString tipDetail();
    [[nodiscard]] static QString tipButton();
    [[nodiscard]] static QString tipHelp();
    [[nodiscard]] static QString legalTitle();
    [[nodiscard]] static QString legalDetail();
    [[nodiscard]] static QString licenseButton();
    [[nodiscard]] static QString licenseHelp();
    [[nodiscard]] static QString uninstallTitle();
    [[nodiscard]] static QString uninstallDetail();
    [[nodiscard]] static QString uninstallButton();
    [[nodiscard]] bool canUninstall() const { return canUninstall_; }
    [[nodiscard]] QString uninstallHelp() const;
    [[nodiscard]] bool isUninstallWarning() const;
    [[nodiscard]] bool isConfirming() const { return isConfirming_; }
    [[nodiscard]] static QString confirmTitle();
    [[nodiscard]] static QString confirmMessage();
    [[nodiscard]] static QString cancelButton();
    [[nodiscard]] static QString confirmButton();
    [[nodiscard]] bool isFailureShown() const { return !failureMessage_.isEmpty(); }
    [[nodiscard]] static QString failureTitle();
    [[nodiscard]] QString failureMessage() const { return failureMessage_; }

    Q_INVOKABLE void openTip();
    /// The pointer reached the Uninstall row, or left it.
    Q_INVOKABLE void uninstallRowHovered(bool isInside);
    /// The pointer reached the Uninstall button, or left it.
    Q_INVOKABLE void uninstallButtonHovered(bool isInside);
    /// Asks first; ignored when uninstalling is not possible, which it reads afresh.
    Q_INVOKABLE void requestUninstall();
    Q_INVOKABLE void cancelUninstall();
    Q_INVOKABLE void confirmUninstall();
    Q_INVOKABLE void dismissFailure();

Q_SIGNALS:
    void pageChanged();
    void uninstallWarningChanged();

private:
    void appear() override;
    void readAvailability();
    Task<> uninstall();

    QPointer<SettingsPagePresenter> page_;
    QMetaObject::Connection pageChanges_;

    bool canUninstall_ = false;
    bool isConfirming_ = false;
    QString failureMessage_;
    Job uninstalling_;
};

}  // namespace lq
