#pragma once

#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Platform/Runtime/Job.h"

#include <QString>

#include <string_view>

namespace lq {

/// The About section: the version, the tip link, and the Uninstall row with its confirmation and its failure. A
/// confirmed uninstall starts the helper through the coordinator and, once it is released, quits the application;
/// nothing is removed before the application has gone. The preview run only records it.
class AboutSectionPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString versionTitle READ versionTitle CONSTANT)
    Q_PROPERTY(QString promise READ promise CONSTANT)
    /// The Dock icon choice whose artwork the header shows, or -1 when there is none to show.
    Q_PROPERTY(int iconChoice READ iconChoice NOTIFY changed)
    Q_PROPERTY(bool offersTip READ offersTip CONSTANT)
    Q_PROPERTY(QString tipHelp READ tipHelp CONSTANT)
    Q_PROPERTY(bool canUninstall READ canUninstall NOTIFY changed)
    Q_PROPERTY(QString uninstallHelp READ uninstallHelp NOTIFY changed)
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

    [[nodiscard]] static QString versionTitle();
    [[nodiscard]] static QString promise();
    [[nodiscard]] int iconChoice() const;
    [[nodiscard]] static bool offersTip();
    [[nodiscard]] static QString tipHelp();
    [[nodiscard]] bool canUninstall() const { return canUninstall_; }
    [[nodiscard]] QString uninstallHelp() const;
    [[nodiscard]] bool isConfirming() const { return isConfirming_; }
    [[nodiscard]] static QString confirmTitle();
    [[nodiscard]] static QString confirmMessage();
    [[nodiscard]] static QString cancelButton();
    [[nodiscard]] static QString confirmButton();
    [[nodiscard]] bool isFailureShown() const { return !failureMessage_.isEmpty(); }
    [[nodiscard]] static QString failureTitle();
    [[nodiscard]] QString failureMessage() const { return failureMessage_; }

    Q_INVOKABLE void openTip();
    /// Asks first; ignored when uninstalling is not possible.
    Q_INVOKABLE void requestUninstall();
    Q_INVOKABLE void cancelUninstall();
    Q_INVOKABLE void confirmUninstall();
    Q_INVOKABLE void dismissFailure();

private:
    void appear() override;
    Task<> uninstall();

    bool canUninstall_ = false;
    bool isConfirming_ = false;
    QString failureMessage_;
    Job uninstalling_;
};

}  // namespace lq
