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
    /// At 100%, where a double click and "Set to 100%" change nothing.
    Q_PROPERTY(bool isAtFull MEMBER isAtFull)
    Q_PROPERTY(QString percentText MEMBER percentText)
    Q_PROPERTY(QString spokenPercent MEMBER spokenPercent)
    Q_PROPERTY(QString volumeName MEMBER volumeName)
    Q_PROPERTY(bool isMuted MEMBER isMuted)
    Q_PROPERTY(QString muteVerb MEMBER muteVerb)
    Q_PROPERTY(QString muteTitle MEMBER muteTitle)
    /// It has a volume but is not running: only the way back to Other apps is open.
    Q_PROPERTY(bool isInert MEMBER isInert)
    Q_PROPERTY(bool isPlaying MEMBER isPlaying)
    Q_PROPERTY(bool isBlocked MEMBER isBlocked)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString moveHelp MEMBER moveHelp)
    Q_PROPERTY(QString moveTitle MEMBER moveTitle)
    Q_PROPERTY(QString help MEMBER help)

public:
    QString key;
    QString name;
    double gain = 1;
    int percent = 100;
    bool isAtFull = true;
    QString percentText;
    QString spokenPercent;
    QString volumeName;
    bool isMuted = false;
    QString muteVerb;
    QString muteTitle;
    bool isInert = false;
    bool isPlaying = false;
    bool isBlocked = false;
    QString status;
    QString moveHelp;
    QString moveTitle;
    QString help;

    bool operator==(const MixerModuleItem&) const = default;
};

/// An app under Other apps, in the list or in the hidden fold.
struct MixerPoolItem {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool isPlaying MEMBER isPlaying)
    /// What a click does: gives it a volume of its own, or shows a hidden app again.
    Q_PROPERTY(QString actionTitle MEMBER actionTitle)
    Q_PROPERTY(QString help MEMBER help)

public:
    QString key;
    QString name;
    bool isPlaying = false;
    QString actionTitle;
    QString help;

    bool operator==(const MixerPoolItem&) const = default;
};

}  // namespace lq
