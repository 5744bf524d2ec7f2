#pragma once

#include "AppState/Rules/Mixer/MixerModuleDrag.h"
#include "AppState/Rules/Mixer/MixerModuleGrid.h"
#include "AppState/Rules/Mixer/MixerRow.h"
#include "Lumaquintrel/Studio/Mixer/MixerMeters.h"
#include "Lumaquintrel/Studio/Mixer/MixerRowItems.h"
#include "Lumaquintrel/Studio/Mixer/MixerWords.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"
#include "Lumaquintrel/Studio/Shell/Presenting/RowModel.h"

#include <QSizeF>

namespace lq {

/// The Mixer page: its model of the apps that use audio, the grid of modules, the Other apps panel, the count and
/// Reset All. While it lives it rebuilds the model once a second and ticks the meters, both only while the Studio is
/// on screen; when it goes the energy probe is released. Every change goes to the controller's app volumes, and the
/// page then reads them back: it keeps no volume of its own.
class MixerPagePresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// The page's own size, given by the view.
    Q_PROPERTY(QSizeF area READ area WRITE setArea NOTIFY gridChanged)
    Q_PROPERTY(int columns READ columns NOTIFY gridChanged)
    Q_PROPERTY(double moduleWidth READ moduleWidth NOTIFY gridChanged)
    Q_PROPERTY(double moduleHeight READ moduleHeight NOTIFY gridChanged)
    Q_PROPERTY(double gap READ gap NOTIFY gridChanged)
    Q_PROPERTY(double panelWidth READ panelWidth NOTIFY gridChanged)
    Q_PROPERTY(double panelGap READ panelGap NOTIFY gridChanged)
    Q_PROPERTY(bool isCompact READ isCompact NOTIFY gridChanged)

    Q_PROPERTY(QAbstractItemModel* modules READ modules CONSTANT)
    Q_PROPERTY(QAbstractItemModel* pool READ pool CONSTANT)
    Q_PROPERTY(QAbstractItemModel* hidden READ hidden CONSTANT)
    Q_PROPERTY(int moduleCount READ moduleCount NOTIFY changed)
    Q_PROPERTY(int poolCount READ poolCount NOTIFY changed)
    Q_PROPERTY(int hiddenCount READ hiddenCount NOTIFY changed)
    /// "2 hidden apps" as the fold is read aloud, "2 hidden" as its header shows it, and the line under it.
    Q_PROPERTY(QString hiddenSpoken READ hiddenSpoken NOTIFY changed)
    Q_PROPERTY(QString hiddenHeader READ hiddenHeader NOTIFY changed)
    Q_PROPERTY(QString foldNote READ foldNote CONSTANT)
    Q_PROPERTY(lq::MixerMeters* meters READ meters CONSTANT)

    Q_PROPERTY(QString ghostTitle READ ghostTitle NOTIFY changed)
    Q_PROPERTY(QString ghostSubtitle READ ghostSubtitle NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    /// The mixer is at its ceiling.
    Q_PROPERTY(bool isFull READ isFull NOTIFY changed)
    Q_PROPERTY(bool showsReset READ showsReset NOTIFY changed)
    Q_PROPERTY(bool isConfirmingReset READ isConfirmingReset NOTIFY changed)

    Q_PROPERTY(bool otherAppsMuted READ otherAppsMuted NOTIFY changed)
    Q_PROPERTY(double otherAppsGain READ otherAppsGain NOTIFY changed)
    Q_PROPERTY(int otherAppsPercent READ otherAppsPercent NOTIFY changed)
    Q_PROPERTY(QString otherAppsPercentText READ otherAppsPercentText NOTIFY changed)
    /// At 100%, where Set to 100% changes nothing; the percent is faint then, and while muted.
    Q_PROPERTY(bool isOtherAppsAtFull READ isOtherAppsAtFull NOTIFY changed)
    Q_PROPERTY(bool isOtherAppsPercentFaint READ isOtherAppsPercentFaint NOTIFY changed)
    Q_PROPERTY(QString otherAppsSpokenPercent READ otherAppsSpokenPercent NOTIFY changed)
    Q_PROPERTY(QString otherAppsMuteVerb READ otherAppsMuteVerb NOTIFY changed)
    Q_PROPERTY(QString otherAppsMuteTitle READ otherAppsMuteTitle NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(bool isPanelEmpty READ isPanelEmpty NOTIFY changed)
    Q_PROPERTY(bool isOtherAppsPlaying READ isOtherAppsPlaying NOTIFY changed)
    Q_PROPERTY(QStringList folderKeys READ folderKeys NOTIFY changed)
    /// The controller's notices, which are shown in place of the limit line.
    Q_PROPERTY(QStringList notices READ notices NOTIFY changed)
    Q_PROPERTY(QString limitLine READ limitLine NOTIFY changed)
    /// The lines under the Other apps volume: the notices, which are alarms, or else the limit line.
    Q_PROPERTY(QStringList panelLines READ panelLines NOTIFY changed)
    Q_PROPERTY(bool arePanelLinesAlarms READ arePanelLinesAlarms NOTIFY changed)
    /// The sound plays without the equalizer: what would be the accent is grey.
    Q_PROPERTY(bool isEqualizerInactive READ isEqualizerInactive NOTIFY changed)
    Q_PROPERTY(QString otherAppsTitle READ otherAppsTitle CONSTANT)
    Q_PROPERTY(QString otherAppsVolumeName READ otherAppsVolumeName CONSTANT)
    Q_PROPERTY(QString setToFull READ setToFull CONSTANT)
    Q_PROPERTY(QString moveToOtherAppsItem READ moveToOtherAppsItem CONSTANT)
    Q_PROPERTY(QString playing READ playing CONSTANT)
    Q_PROPERTY(QString resetAll READ resetAll CONSTANT)
    Q_PROPERTY(QString resetAllHelp READ resetAllHelp CONSTANT)
    Q_PROPERTY(QString resetAllQuestion READ resetAllQuestion CONSTANT)
    Q_PROPERTY(QString adjustItem READ adjustItem CONSTANT)
    Q_PROPERTY(QString hideItem READ hideItem CONSTANT)
    Q_PROPERTY(QString showItem READ showItem CONSTANT)

public:
    [[nodiscard]] static QString otherAppsTitle() { return toQt(MixerWords::otherApps); }
    [[nodiscard]] static QString otherAppsVolumeName() { return toQt(MixerWords::volumeName(MixerWords::otherApps)); }
    [[nodiscard]] static QString setToFull() { return toQt(MixerWords::setToFull); }
    [[nodiscard]] static QString moveToOtherAppsItem() { return toQt(MixerWords::moveToOtherApps); }
    [[nodiscard]] static QString playing() { return toQt(MixerWords::playing); }
    [[nodiscard]] static QString resetAll() { return toQt(MixerWords::resetAll); }
    [[nodiscard]] static QString resetAllHelp() { return toQt(MixerWords::resetAllHelp); }
    [[nodiscard]] static QString resetAllQuestion() { return toQt(MixerWords::resetAllQuestion); }
    [[nodiscard]] static QString adjustItem() { return toQt(MixerWords::adjust); }
    [[nodiscard]] static QString hideItem() { return toQt(MixerWords::hide); }
    [[nodiscard]] static QString showItem() { return toQt(MixerWords::show); }

    static constexpr Duration refreshInterval = 1s;
    static constexpr double visibleRate = 20;  ///< Meter ticks a second while the Studio is on screen.
    static constexpr double hiddenRate = 4;    ///< While it is covered, until every level is 0.
    /// Longer than the server's longest cycle, so that a buffer comes in the time.
    static constexpr Duration wakingTime = 250ms;
    static constexpr double barHeight = 30;
    static constexpr double barSpacing = 16;

    ~MixerPagePresenter() override;

    [[nodiscard]] QSizeF area() const { return area_; }
    void setArea(QSizeF area);
    [[nodiscard]] int columns() const { return grid_.columns; }
    [[nodiscard]] double moduleWidth() const { return grid_.moduleWidth; }
    [[nodiscard]] double moduleHeight() const { return grid_.moduleHeight; }
    [[nodiscard]] double gap() const { return grid_.gap; }
    [[nodiscard]] double panelWidth() const { return grid_.panelWidth; }
    [[nodiscard]] double panelGap() const { return grid_.panelGap; }
    [[nodiscard]] bool isCompact() const { return grid_.isCompact(); }

    [[nodiscard]] QAbstractItemModel* modules() { return &modules_; }
    [[nodiscard]] QAbstractItemModel* pool() { return &pool_; }
    [[nodiscard]] QAbstractItemModel* hidden() { return &hidden_; }
    [[nodiscard]] int moduleCount() const { return modules_.rowCount(); }
    [[nodiscard]] int poolCount() const { return pool_.rowCount(); }
    [[nodiscard]] int hiddenCount() const { return hidden_.rowCount(); }
    [[nodiscard]] QString hiddenSpoken() const { return toQt(MixerWords::hiddenSpoken(hiddenCount())); }
    [[nodiscard]] QString hiddenHeader() const { return toQt(MixerWords::hiddenHeader(hiddenCount())); }
    [[nodiscard]] static QString foldNote() { return toQt(MixerWords::foldNote); }
    /// How the fold is read aloud, open or folded; whether it is open is the view's.
    Q_INVOKABLE static QString foldState(bool isOpen) { return toQt(MixerWords::foldState(isOpen)); }
    [[nodiscard]] MixerMeters* meters() { return &meters_; }

    [[nodiscard]] QString ghostTitle() const;
    [[nodiscard]] QString ghostSubtitle() const;
    [[nodiscard]] QString countText() const;
    [[nodiscard]] bool isFull() const;
    [[nodiscard]] bool showsReset() const;
    [[nodiscard]] bool isConfirmingReset() const;

    [[nodiscard]] bool otherAppsMuted() const { return bus_.setting.isMuted; }
    [[nodiscard]] double otherAppsGain() const { return bus_.setting.gain; }
    [[nodiscard]] int otherAppsPercent() const;
    [[nodiscard]] bool isOtherAppsAtFull() const { return otherAppsPercent() >= 100; }
    [[nodiscard]] bool isOtherAppsPercentFaint() const { return isOtherAppsAtFull() || otherAppsMuted(); }
    [[nodiscard]] QString otherAppsPercentText() const { return toQt(MixerWords::percentText(otherAppsPercent())); }
    [[nodiscard]] QString otherAppsSpokenPercent() const { return toQt(MixerWords::spokenPercent(otherAppsPercent())); }
    [[nodiscard]] QString otherAppsMuteVerb() const { return toQt(MixerWords::muteVerb(otherAppsMuted())); }
    [[nodiscard]] QString otherAppsMuteTitle() const {
        return toQt(MixerWords::muteTitle(MixerWords::otherApps, otherAppsMuted()));
    }
    [[nodiscard]] QString caption() const;
    [[nodiscard]] bool isPanelEmpty() const { return poolCount() == 0 && hiddenCount() == 0; }
    [[nodiscard]] bool isOtherAppsPlaying() const;
    [[nodiscard]] QStringList folderKeys() const;
    [[nodiscard]] QStringList notices() const;
    [[nodiscard]] QString limitLine() const;
    [[nodiscard]] QStringList panelLines() const;
    [[nodiscard]] bool arePanelLinesAlarms() const { return !notices().isEmpty(); }
    [[nodiscard]] bool isEqualizerInactive() const;

    // A module's inputs. Those that change a volume do nothing while the app is not running.
    Q_INVOKABLE void setFull(const QString& key);
    Q_INVOKABLE void step(const QString& key, int direction);
    Q_INVOKABLE void toggleMute(const QString& key);
    Q_INVOKABLE void moveToOtherApps(const QString& key);
    /// A vertical drag over a module `height` tall; `y` grows downwards. Only whole percents are stored.
    Q_INVOKABLE void dragTo(const QString& key, double startY, double y, double height, bool isFine);
    Q_INVOKABLE void endDrag() { drag_.reset(); }

    // The pool.
    Q_INVOKABLE void adjust(const QString& key);
    Q_INVOKABLE void hide(const QString& key);
    Q_INVOKABLE void show(const QString& key);

    // The shared volume.
    Q_INVOKABLE void setOtherAppsGain(double gain);
    Q_INVOKABLE void setOtherAppsFull();
    Q_INVOKABLE void toggleOtherAppsMute();

    Q_INVOKABLE void askReset();
    Q_INVOKABLE void cancelReset();
    Q_INVOKABLE void confirmReset();

Q_SIGNALS:
    void gridChanged();

private:
    void appear() override;
    /// Rebuilds the model from the apps that use audio now.
    void refresh();
    /// Reads the volumes of the rows that are there.
    void refreshSettings();
    void publish();
    void refreshLater();
    void tickMeters();
    /// While every meter shows nothing on screen, the page sleeps until the audio thread hears a bus that would show.
    void sleepUntilSound();
    void stopSleeping();
    void setGain(const std::string& key, double gain);
    [[nodiscard]] const MixerRow* controlledRow(const QString& key) const;
    [[nodiscard]] bool isActive(const QString& key) const;

    QSizeF area_;
    MixerModuleGrid grid_ = MixerModuleGrid::fitting(MixerModuleGrid::minimumSlots, 0, 0);
    std::vector<MixerRow> rows_;
    std::vector<MixerRow> controlled_;
    MixerRow bus_ = MixerRow::otherApps({});
    bool hasOpenApps_ = false;
    RowModel<MixerModuleItem> modules_;
    RowModel<MixerPoolItem> pool_;
    RowModel<MixerPoolItem> hidden_;
    MixerMeters meters_;
    std::optional<std::pair<std::string, MixerModuleDrag>> drag_;
    bool wasVisible_ = true;
    Timer nextRefresh_;
    Timer nextMeterTick_;
    Subscription soundListening_;
    /// Woken by sound, the meters do not sleep again before this.
    Instant awakeUntil_;
};

}  // namespace lq
