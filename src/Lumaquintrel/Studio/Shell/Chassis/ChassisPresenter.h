#pragma once

#include "Lumaquintrel/Studio/Shell/Chassis/ChassisRules.h"
#include "Lumaquintrel/Studio/Shell/Presenting/Presenter.h"

#include <QColor>

namespace lq {

/// The chassis as a whole: the current output with its volume, the safety look that its groups share, and when the
/// device preview is shown. While it lives the output meters run.
class ChassisPresenter : public lq::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY changed)
    Q_PROPERTY(QString spokenDevice READ spokenDevice NOTIFY changed)
    Q_PROPERTY(QString outputSymbol READ outputSymbol NOTIFY changed)
    Q_PROPERTY(bool hasVolumeControl READ hasVolumeControl NOTIFY changed)
    Q_PROPERTY(double volume READ volume NOTIFY changed)
    Q_PROPERTY(QString volumeText READ volumeText NOTIFY changed)
    /// `StudioSafetyState`: 0 protected, 1 limiting, 2 bypassed.
    Q_PROPERTY(int safetyState READ safetyState NOTIFY changed)
    /// The colour of the output panel's trace and idle dot in that state.
    Q_PROPERTY(QColor traceColor READ traceColor NOTIFY changed)
    /// The caution colour takes the place of the normal one.
    Q_PROPERTY(bool isLimiting READ isLimiting NOTIFY changed)
    Q_PROPERTY(bool hasDevices READ hasDevices NOTIFY changed)
    Q_PROPERTY(bool isShowingPreview READ isShowingPreview NOTIFY previewChanged)
    Q_PROPERTY(QString devicesHelp READ devicesHelp CONSTANT)
    Q_PROPERTY(QString devicesHint READ devicesHint CONSTANT)
    Q_PROPERTY(QString volumeName READ volumeName CONSTANT)

public:
    [[nodiscard]] static QString devicesHelp() { return toQt("Open Devices"); }
    [[nodiscard]] static QString devicesHint() { return toQt("Opens the Devices page"); }
    [[nodiscard]] static QString volumeName() { return toQt("Output volume"); }

    /// The preview stays this long after the pointer has left both the row and the preview.
    static constexpr Duration previewCloseDelay = 180ms;

    ~ChassisPresenter() override;

    [[nodiscard]] QString deviceName() const;
    [[nodiscard]] QString spokenDevice() const {
        const QString name = deviceName();
        return name.isEmpty() ? "Current output" : "Current output: " + name;
    }
    [[nodiscard]] QString outputSymbol() const;
    [[nodiscard]] bool hasVolumeControl() const;
    [[nodiscard]] double volume() const;
    [[nodiscard]] QString volumeText() const;
    [[nodiscard]] int safetyState() const { return static_cast<int>(safety()); }
    [[nodiscard]] QColor traceColor() const;
    [[nodiscard]] bool isLimiting() const { return safety() == StudioSafetyState::limiting; }
    [[nodiscard]] bool hasDevices() const;
    [[nodiscard]] bool isShowingPreview() const { return isShowingPreview_; }

    Q_INVOKABLE void setVolume(double volume);
    Q_INVOKABLE void showDevices();
    /// The pointer has entered or left the current output's row, or the preview above it.
    Q_INVOKABLE void pointerOverRow(bool isOver);
    Q_INVOKABLE void pointerOverPreview(bool isOver);

Q_SIGNALS:
    void previewChanged();

private:
    void appear() override;
    [[nodiscard]] StudioSafetyState safety() const;
    void updatePreview();
    void setShowingPreview(bool isShowing);

    bool isOverRow_ = false;
    bool isOverPreview_ = false;
    bool isShowingPreview_ = false;
    Timer previewClose_;
};

/// The safety facts of the controller now.
[[nodiscard]] SafetyFacts safetyFactsOf(const AudioController& audio);

}  // namespace lq
