#pragma once

#include "Lumaquintrel/Studio/Settings/Frame/SettingsSectionPresenter.h"
#include "Lumaquintrel/Studio/Settings/Sound/SoundSectionItems.h"
#include "Lumaquintrel/Studio/Shell/Presenting/RowModel.h"
#include "Platform/Runtime/Timer.h"

#include <QColor>
#include <QVariantList>

namespace lq {

/// The Sound section: the verdict and why, the diagnostics and their report, the four stops of the audio path and the
/// counts since launch. Diagnostics are the controller's own job, so a run goes on when the page closes.
class SoundSectionPresenter : public SettingsSectionPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Settings page makes it.")
    Q_PROPERTY(QString verdictText READ verdictText NOTIFY changed)
    Q_PROPERTY(QColor verdictColor READ verdictColor NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(QString runTitle READ runTitle NOTIFY changed)
    Q_PROPERTY(bool canRun READ canRun NOTIFY changed)
    Q_PROPERTY(bool canCopy READ canCopy NOTIFY changed)
    Q_PROPERTY(QString reportTitle READ reportTitle CONSTANT)
    Q_PROPERTY(bool isCopied READ isCopied NOTIFY changed)
    /// "Copied" for a moment after a copy.
    Q_PROPERTY(QString copyTitle READ copyTitle NOTIFY changed)
    /// The title whose width the button keeps, whichever it shows.
    Q_PROPERTY(QString copyRestingTitle READ copyRestingTitle CONSTANT)
    Q_PROPERTY(QString copyHelp READ copyHelp CONSTANT)
    Q_PROPERTY(QString reportCaption READ reportCaption CONSTANT)
    /// One colour for each stage of the shown report; none without one.
    Q_PROPERTY(QVariantList marks READ marks NOTIFY changed)
    Q_PROPERTY(QString marksLabel READ marksLabel NOTIFY changed)
    Q_PROPERTY(QString crashTitle READ crashTitle CONSTANT)
    Q_PROPERTY(QString crashDetail READ crashDetail NOTIFY changed)
    /// The same answer as the Privacy section's crash reports.
    Q_PROPERTY(bool isCrashOn READ isCrashOn NOTIFY changed)
    Q_PROPERTY(bool canChangeCrash READ canChangeCrash NOTIFY changed)
    Q_PROPERTY(QString pathHeading READ pathHeading CONSTANT)
    Q_PROPERTY(QString countsHeading READ countsHeading CONSTANT)
    Q_PROPERTY(QAbstractItemModel* stops READ stops CONSTANT)
    Q_PROPERTY(QAbstractItemModel* counts READ counts CONSTANT)

public:
    static constexpr Duration copiedFor = 1600ms;

    explicit SoundSectionPresenter(const SettingsSectionServices& services);

    [[nodiscard]] QString verdictText() const;
    [[nodiscard]] QColor verdictColor() const;
    [[nodiscard]] QString detail() const;
    [[nodiscard]] QString runTitle() const;
    [[nodiscard]] bool canRun() const;
    [[nodiscard]] bool canCopy() const;
    [[nodiscard]] static QString reportTitle();
    [[nodiscard]] bool isCopied() const { return isCopied_; }
    [[nodiscard]] QString copyTitle() const;
    [[nodiscard]] static QString copyRestingTitle();
    [[nodiscard]] static QString copyHelp();
    [[nodiscard]] static QString reportCaption();
    [[nodiscard]] QVariantList marks() const;
    [[nodiscard]] QString marksLabel() const;
    [[nodiscard]] static QString crashTitle();
    [[nodiscard]] static QString pathHeading();
    [[nodiscard]] static QString countsHeading();
    [[nodiscard]] QString crashDetail() const;
    [[nodiscard]] bool isCrashOn() const;
    [[nodiscard]] bool canChangeCrash() const;
    [[nodiscard]] QAbstractItemModel* stops() { return &stops_; }
    [[nodiscard]] QAbstractItemModel* counts() { return &counts_; }

    Q_INVOKABLE void runDiagnostics();
    /// "Copied" shows until a while after the last click.
    Q_INVOKABLE void copyReport();
    Q_INVOKABLE void setCrash(bool isOn);

private:
    void publish();
    [[nodiscard]] std::optional<std::string> checkSummary() const;
    [[nodiscard]] std::vector<SoundValueItem> stopItems() const;
    [[nodiscard]] std::vector<SoundValueItem> countItems() const;

    RowModel<SoundValueItem> stops_;
    RowModel<SoundValueItem> counts_;
    bool isCopied_ = false;
    Timer copiedTask_;
};

}  // namespace lq
