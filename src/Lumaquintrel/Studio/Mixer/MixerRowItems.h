#pragma once

#include <QObject>
#include <QString>

namespace lq {

/// One module of the Mixer page: an app with a volume of its own.
struct MixerModuleItem {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double gain MEMBER gain)
    Q_PROPERTY(int percent MEMBER percent)
    Q_PROPERTY(bool isMuted MEMBER isMuted)
    /// It has a volume but is not running: only the way back to Other apps is open.
    Q_PROPERTY(bool isInert MEMBER isInert)
    Q_PROPERTY(bool isPlaying MEMBER isPlaying)
    Q_PROPERTY(bool isBlocked MEMBER isBlocked)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString moveHelp MEMBER moveHelp)

public:
    QString key;
    QString name;
    double gain = 1;
    int percent = 100;
    bool isMuted = false;
    bool isInert = false;
    bool isPlaying = false;
    bool isBlocked = false;
    QString status;
    QString moveHelp;

    bool operator==(const MixerModuleItem&) const = default;
};

/// An app under Other apps, in the list or in the hidden fold.
struct MixerPoolItem {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool isPlaying MEMBER isPlaying)
    Q_PROPERTY(QString help MEMBER help)

public:
    QString key;
    QString name;
    bool isPlaying = false;
    QString help;

    bool operator==(const MixerPoolItem&) const = default;
};

}  // namespace lq
