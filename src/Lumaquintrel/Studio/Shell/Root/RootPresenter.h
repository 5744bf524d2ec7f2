#pragma once

#include "Lumaquintrel/Studio/Shell/Navigation/StudioPage.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

namespace lq {

/// Decides what the root view shows, and ends what belongs to a page when the user leaves it.
class RootPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList pageTitles READ pageTitles CONSTANT)
    /// An index into `pageTitles`.
    Q_PROPERTY(int selectedPage READ selectedPage NOTIFY changed)
    Q_PROPERTY(QList<bool> lockedPages READ lockedPages NOTIFY changed)
    /// The help tag of each tab; empty for a page that is open.
    Q_PROPERTY(QStringList tabHelps READ tabHelps NOTIFY changed)
    /// The view of the selected page, or the permission page in its place.
    Q_PROPERTY(QString pageFile READ pageFile NOTIFY changed)
    Q_PROPERTY(bool allowsNotice READ allowsNotice NOTIFY changed)
    Q_PROPERTY(bool showsChassis READ showsChassis NOTIFY changed)
    /// The window is shrunk to fit a small screen.
    Q_PROPERTY(bool isScaled READ isScaled NOTIFY changed)

public:
    [[nodiscard]] static QStringList pageTitles();
    [[nodiscard]] int selectedPage() const { return static_cast<int>(selectedPage_); }
    [[nodiscard]] QList<bool> lockedPages() const;
    [[nodiscard]] QStringList tabHelps() const;
    /// Why a locked tab does not open; nothing for an open one.
    [[nodiscard]] static QString tabHelp(bool isLocked);
    [[nodiscard]] QString pageFile() const;
    [[nodiscard]] bool allowsNotice() const;
    [[nodiscard]] bool showsChassis() const;
    [[nodiscard]] bool isScaled() const;

    Q_INVOKABLE void select(int page);

private:
    void appear() override;
    [[nodiscard]] bool isLocked(StudioPage page) const;
    void takeRequestedPage();
    void pageChanged();
    void followPowerSwitch();

    StudioPage selectedPage_ = StudioPage::equalizer;
    bool wasEnabled_ = false;
};

}  // namespace lq
