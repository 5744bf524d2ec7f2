#pragma once

#include "Lumaquintrel/Audio/Mixer/MixerMeterFeed.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lq {

/// The Mixer page's meter feed as the sound signs see it. The page's presenter owns and ticks it. Main thread.
class MixerMeters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Mixer page's presenter offers it.")

public:
    explicit MixerMeters(QObject* parent = nullptr);

    [[nodiscard]] MixerMeterFeed& feed() { return feed_; }
    /// 0…1; 0 for a key without a reading. The empty key is Other apps.
    [[nodiscard]] double level(const QString& key) const;

Q_SIGNALS:
    void levelsChanged();

private:
    MixerMeterFeed feed_;
    Subscription subscription_;
};

}  // namespace lq
