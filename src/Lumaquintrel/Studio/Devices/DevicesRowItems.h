#pragma once

#include "AppState/Equalizer/Display/PresetCurve.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

namespace lq {

/// One output row of the Devices page: an output that is there now, or one that a device profile remembers.
struct DevicesOutputItem {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QColor statusColor MEMBER statusColor)
    /// A middle dot and the kind, shown after the status.
    Q_PROPERTY(QString kindSuffix MEMBER kindSuffix)
    /// The name over the status and the kind.
    Q_PROPERTY(QString help MEMBER help)
    /// What a screen reader reads after the name: the status and kind, then what the row does.
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(bool isPlaying MEMBER isPlaying)
    Q_PROPERTY(bool isSwitching MEMBER isSwitching)
    Q_PROPERTY(bool isConnected MEMBER isConnected)
    Q_PROPERTY(bool isAway MEMBER isAway)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool isHovered MEMBER isHovered)
    Q_PROPERTY(bool isHidden MEMBER isHidden)
    Q_PROPERTY(bool canForget MEMBER canForget)
    /// Switch is shown while the output can be switched to, or is being switched to.
    Q_PROPERTY(bool showsSwitch MEMBER showsSwitch)
    Q_PROPERTY(QString switchTitle MEMBER switchTitle)
    /// "Hide from Lists" or "Show in Lists"; the output that plays cannot be hidden.
    Q_PROPERTY(QString hideTitle MEMBER hideTitle)
    Q_PROPERTY(bool canHide MEMBER canHide)
    /// "Forget this output?" stands in place of the preset and the volume.
    Q_PROPERTY(bool isConfirmingForget MEMBER isConfirmingForget)

    Q_PROPERTY(QString presetID MEMBER presetID)
    Q_PROPERTY(QString presetTitle MEMBER presetTitle)
    Q_PROPERTY(QString presetMenuName MEMBER presetMenuName)
    /// Only a preset that exists has a curve.
    Q_PROPERTY(bool hasCurve MEMBER hasCurve)
    Q_PROPERTY(QVariant curve READ curveValue)
    Q_PROPERTY(QColor curveColor MEMBER curveColor)

    /// Whether a volume is shown at all: never for an output that is away.
    Q_PROPERTY(bool showsVolume MEMBER showsVolume)
    Q_PROPERTY(bool hasVolume MEMBER hasVolume)
    Q_PROPERTY(double volume MEMBER volume)
    Q_PROPERTY(QString volumeText MEMBER volumeText)
    Q_PROPERTY(QString volumeName MEMBER volumeName)

public:
    QString key;
    QString name;
    QString symbol;
    QString status;
    QColor statusColor;
    QString kindSuffix;
    QString help;
    QString description;
    bool isPlaying = false;
    bool isSwitching = false;
    bool isConnected = false;
    bool isAway = false;
    bool isSelected = false;
    bool isHovered = false;
    bool isHidden = false;
    bool canForget = false;
    bool showsSwitch = false;
    QString switchTitle;
    QString hideTitle;
    bool canHide = false;
    bool isConfirmingForget = false;

    QString presetID;
    QString presetTitle;
    QString presetMenuName;
    bool hasCurve = false;
    PresetCurve curve;
    QColor curveColor;

    bool showsVolume = false;
    bool hasVolume = false;
    double volume = 0;
    QString volumeText;
    QString volumeName;

    [[nodiscard]] QVariant curveValue() const { return QVariant::fromValue(curve); }

    bool operator==(const DevicesOutputItem&) const = default;
};

/// An output in the fold of hidden outputs.
struct DevicesHiddenItem {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString spoken MEMBER spoken)
    Q_PROPERTY(QString help MEMBER help)

public:
    QString key;
    QString name;
    QString symbol;
    QString spoken;
    QString help;

    bool operator==(const DevicesHiddenItem&) const = default;
};

/// A preset that an output can be given.
struct DevicesPresetItem {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)

public:
    QString key;
    QString name;

    bool operator==(const DevicesPresetItem&) const = default;
};

}  // namespace lq
